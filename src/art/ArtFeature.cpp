/*
 * Hands the build context's smithy catalogue to the look's registration, or an empty one when none
 * is found.
 */
#include "art/ArtFeature.h"

#include "art/GameLook.h"
#include "board/SmithyCatalogue.h"
#include "platform/BuildContext.h"

namespace yr {

void ArtFeature::Build(BuildContext& context) {
    static const SmithyCatalogue kNone;
    const SmithyCatalogue* catalogue = context.Find<SmithyCatalogue>();
    RegisterGameLook(catalogue ? *catalogue : kNone);
}

}  // namespace yr
