/*
 * Finds the player's wording for English source texts in one catalogue shared by the whole
 * program, and tells the active TextRecord, if there is one, what was looked up and what was
 * shown. A text with values takes two steps: Text or Forms picks the wording, then Fill puts the
 * values in and records the result. The catalogue starts as English and is replaced whole by Use.
 */
#include "platform/lang/Translator.h"

#include <memory>

#include "platform/lang/TextRecord.h"
#include "platform/lang/Utf8.h"

namespace yr {
namespace {

// Built on the first call, so it is ready whenever the first text is asked for.
std::shared_ptr<const Catalogue>& InUse() {
    static std::shared_ptr<const Catalogue> current =
        std::make_shared<Catalogue>(Catalogue::English());
    return current;
}

// Letters of the alphabets; digits, signs, arrows and stars read the same in every language.
bool IsLetter(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // U+00D7 and U+00F7 are the times and division signs, which sit among the accented letters.
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    // The gap from U+2000 to U+2FFF counts as signs: the arrow U+2192 and the star U+2605 fall in
    // it.
    return c < 0x2000 || c >= 0x3000;
}

void RecordShown(std::string_view text) {
    if (TextRecord* record = TextRecord::Active()) record->Shown(text);
}

}  // namespace

bool Translator::HasWords(std::string_view text) {
    for (size_t i = 0; i < text.size();)
        if (IsLetter(utf8::Next(text, i))) return true;
    return false;
}

void Translator::Use(const Catalogue& catalogue) {
    // Keeps a copy, so the caller's catalogue may go. A reference taken from Current lasts only
    // until the next Use.
    InUse() = std::make_shared<Catalogue>(catalogue);
}

void Translator::UseEnglish() {
    Use(Catalogue::English());
}

const Catalogue& Translator::Current() {
    return *InUse();
}

std::string Translator::Text(std::string_view source) {
    // A text such as "{0}/{1}" has no letters: it comes back unchanged and is not recorded as
    // looked up.
    if (!HasWords(source)) return std::string(source);
    TextRecord* record = TextRecord::Active();
    if (record) record->Looked(source, "", "");
    const std::string* found = Current().Find(source);
    std::string text = found ? *found : std::string(source);
    if (record) record->Shown(text);
    return text;
}

// Counted texts are found by their plural English text alone. Without an entry the English rule
// picks between one and other, whatever the catalogue's own rule is. The result is not recorded as
// shown here, since TrN passes it on to Fill.
std::string Translator::Forms(std::string_view one, std::string_view other, int64_t count) {
    if (TextRecord* record = TextRecord::Active()) record->Looked(one, other, "");
    const Catalogue& catalogue = Current();
    if (const auto* forms = catalogue.FindForms(other))
        return (*forms)[catalogue.Plural().FormFor(count)];
    return std::string(PluralRule::OneOther().FormFor(count) == 0 ? one : other);
}

std::string Translator::Numeral(std::string_view invariant) {
    const Catalogue& catalogue = Current();
    const std::string& decimal = catalogue.DecimalSeparator();
    const std::string& group = catalogue.GroupSeparator();
    if (decimal == "." && group == ",") return std::string(invariant);
    std::string text;
    text.reserve(invariant.size() + 2);
    // Goes character by character because the two signs may trade places: with "," for decimals
    // and "." for groups, "1,234.5" becomes "1.234,5", which two replacements in a row would
    // garble.
    for (char c : invariant) {
        if (c == '.')
            text += decimal;
        else if (c == ',')
            text += group;
        else
            text += c;
    }
    return text;
}

std::string Translator::Fill(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t end = i + 1;
            // Takes at most four digits, so stoul cannot overflow. "{0:0.0}" stops at the colon
            // and is copied as it stands.
            while (end < format.size() && end - i < 5 && format[end] >= '0' && format[end] <= '9')
                ++end;
            if (end > i + 1 && end < format.size() && format[end] == '}') {
                const size_t n = std::stoul(std::string(format.substr(i + 1, end - i - 1)));
                if (n < values.size()) {
                    out += values[n];
                    // The loop's own step then passes the closing brace. The value went straight
                    // to out, so a "{1}" inside it is not filled in turn.
                    i = end;
                    continue;
                }
            }
        }
        out += format[i];
    }
    RecordShown(out);
    return out;
}

std::string Translator::Shown(std::string text) {
    RecordShown(text);
    return text;
}

}  // namespace yr
