#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/TaggedValue.h"

namespace yr {

// The kind the game reads each of its store keys with, so that an edit of a save can be
// refused when the game would read the value as another kind. Keys of a smithy are its id
// followed by a suffix; without a list of ids every prefix counts as one.
class StoreKeyKinds {
  public:
    explicit StoreKeyKinds(std::vector<std::string> smithyIds = {});

    // Nothing when the game does not read the key.
    std::optional<TaggedKind> KindOf(const std::string& key) const;
    const std::vector<std::string>& SmithyIds() const { return smithyIds_; }

  private:
    bool IsSmithy(const std::string& id) const;

    std::vector<std::string> smithyIds_;
};

}  // namespace yr
