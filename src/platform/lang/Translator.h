#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/Catalogue.h"
#include "platform/lang/Translator.h"

namespace yr {

// The language the player reads: every text on the screen is looked up here by its English
// text. Stored keys, analytics and the log never pass through it. Until a catalogue is put in
// use (and after a session ends), the game shows its English texts.
class Translator {
  public:
    static void Use(const Catalogue& catalogue);
    static void UseEnglish();
    static const Catalogue& Current();

    static std::string Text(std::string_view source);
    // The form of a counted text for count in the current language.
    static std::string Forms(std::string_view one, std::string_view other, int64_t count);
    // A number written with "." and "," (1.5k, 1,234) in the language's own separators.
    static std::string Numeral(std::string_view invariant);
    // Every "{n}" with values[n]; places with a pattern ("{0:0.0}") or no value stay.
    static std::string Fill(std::string_view format, const std::vector<std::string>& values);
    // A text made for the player from translated parts, or one that reads the same in every
    // language (a language's own name): shown as it is.
    static std::string Shown(std::string text);
    // Whether a text has letters, so that it needs words of a language (digits, signs,
    // arrows and stars read the same in all).
    static bool HasWords(std::string_view text);
};

namespace tr_detail {
inline std::string Place(const std::string& value) {
    return value;
}
inline std::string Place(const char* value) {
    return value;
}
inline std::string Place(std::string_view value) {
    return std::string(value);
}
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string Place(T value) {
    return std::to_string(value);
}
}  // namespace tr_detail

// The text the player reads for an English text of the code or the content. The text checks
// find every Tr, TrN and TrMark written with a literal in the code.
inline std::string Tr(std::string_view source) {
    return Translator::Text(source);
}

// With its numbered places filled: texts keep numbers out of the wording ("Needs {0} more
// gold"), so that a translation may move them. Numbers come formatted, whole ones may come bare.
template <class... Values>
requires(sizeof...(Values) > 0) std::string Tr(std::string_view source, const Values&... values) {
    return Translator::Fill(Translator::Text(source), {tr_detail::Place(values)...});
}

// A counted text: the language's form for count, with its places filled.
template <class... Values>
std::string TrN(std::string_view one, std::string_view other, int64_t count,
                const Values&... values) {
    return Translator::Fill(Translator::Forms(one, other, count), {tr_detail::Place(values)...});
}

// Marks an English text kept in a constant for the text checks; translate it where it is shown.
constexpr const char* TrMark(const char* source) {
    return source;
}

}  // namespace yr
