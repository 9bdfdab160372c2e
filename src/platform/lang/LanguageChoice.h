#pragma once
#include <functional>
#include <string>

namespace yr {

class ShippedLanguages;

// What the options offer of languages: the shipped ones, and the way to switch to one (the
// session builds the scene again in it).
struct LanguageChoice {
    // The player's choice, kept in the preferences: a language code.
    static constexpr const char* kPreferenceKey = "language";

    const ShippedLanguages* shipped = nullptr;
    std::function<void(const std::string& code)> choose;
};

}  // namespace yr
