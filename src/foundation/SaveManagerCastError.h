#pragma once

#include <stdexcept>
#include <string>

#include "platform/TaggedValue.h"

namespace yr {

// A store key read as another kind than the one it was written with (an edited or older save).
// The store logs its text and answers with the default. Names the key and both kinds.
class SaveManagerCastError : public std::logic_error {
  public:
    SaveManagerCastError(const std::string& key, TaggedKind stored, TaggedKind requested)
        : std::logic_error("Invalid cast: store key \"" + key + "\" holds " +
                           std::string(KindName(stored)) + ", read as " +
                           std::string(KindName(requested))),
          key_(key),
          stored_(stored),
          requested_(requested) {}

    const std::string& Key() const { return key_; }
    TaggedKind Stored() const { return stored_; }
    TaggedKind Requested() const { return requested_; }

  private:
    std::string key_;
    TaggedKind stored_;
    TaggedKind requested_;
};

}  // namespace yr
