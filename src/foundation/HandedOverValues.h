#pragma once

#include <map>
#include <string>

#include "platform/TaggedValue.h"

namespace yr {

class Store;

// The values a component last handed to the store, by key, so that it writes a key only when
// the value it runs on has changed. A key read with the wrong kind thus keeps its stored value
// while the component runs on its default, until that value changes.
class HandedOverValues {
  public:
    explicit HandedOverValues(Store& store) : store_(store) {}

    // What the component runs on now, taken as already in the store.
    void Note(const std::string& key, TaggedValue value) { noted_[key] = std::move(value); }
    // Stores the value (with its kind's setter) when it differs from the one noted for the key.
    void Hand(const std::string& key, TaggedValue value);

  private:
    Store& store_;
    std::map<std::string, TaggedValue> noted_;
};

}  // namespace yr
