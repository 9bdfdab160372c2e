/*
 * Writes a value through the Store setter matching its held type, skipping the write when an equal
 * value is already noted.
 */
#include "foundation/HandedOverValues.h"

#include "foundation/Store.h"

namespace yr {

void HandedOverValues::Hand(const std::string& key, TaggedValue value) {
    const auto noted = noted_.find(key);
    // The held kind counts too, so int 1 after double 1.0 is still written; NaN equals nothing and
    // is written again.
    if (noted != noted_.end() && noted->second == value) return;
    std::visit(
        [this, &key](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, std::int32_t>) store_.SetInt(key, typed);
            if constexpr (std::is_same_v<T, float>) store_.SetFloat(key, typed);
            if constexpr (std::is_same_v<T, double>) store_.SetDouble(key, typed);
            if constexpr (std::is_same_v<T, std::string>) store_.SetString(key, typed);
        },
        value);
    noted_[key] = std::move(value);
}

}  // namespace yr
