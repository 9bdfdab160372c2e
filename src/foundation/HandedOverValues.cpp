#include "foundation/HandedOverValues.h"

#include "foundation/SaveManager.h"

namespace yr {

void HandedOverValues::Hand(const std::string& key, TaggedValue value) {
    const auto noted = noted_.find(key);
    if (noted != noted_.end() && noted->second == value) return;
    std::visit(
        [&key](const auto& typed) {
            using T = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<T, std::int32_t>) SaveManager::SetInt(key, typed);
            if constexpr (std::is_same_v<T, float>) SaveManager::SetFloat(key, typed);
            if constexpr (std::is_same_v<T, double>) SaveManager::SetDouble(key, typed);
            if constexpr (std::is_same_v<T, std::string>) SaveManager::SetString(key, typed);
        },
        value);
    noted_[key] = std::move(value);
}

}  // namespace yr
