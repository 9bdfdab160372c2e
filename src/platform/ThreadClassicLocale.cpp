/*
 * Swaps the calling thread's locale for the object's lifetime, so construction and destruction
 * belong on the same thread.
 */
#include "platform/ThreadClassicLocale.h"

namespace yr {

ThreadClassicLocale::ThreadClassicLocale() : classic_(newlocale(LC_ALL_MASK, "C", nullptr)) {
    if (classic_) previous_ = uselocale(classic_);
}

ThreadClassicLocale::~ThreadClassicLocale() {
    if (!classic_) return;
    uselocale(previous_);
    freelocale(classic_);
}

}  // namespace yr
