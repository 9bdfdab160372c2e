/*
 * Maps a count to the index of the plural form a language uses. A catalogue names its rule as
 * text, Named turns that into a kind, and FormCount and FormFor both switch on the kind. The two
 * must agree, because Catalogue::Read accepts lists of exactly FormCount forms and FormFor gives
 * an index into them.
 */
#include "platform/lang/PluralRule.h"

namespace yr {
namespace {

int64_t Magnitude(int64_t n) {
    if (n >= 0) return n;
    // Negating INT64_MIN would overflow. INT64_MAX is one less than its true size, and endings in
    // 07 and 08 take the same form under these rules.
    return n == INT64_MIN ? INT64_MAX : -n;
}

// One of few / many for the languages that count 2-4 apart from 5-20 (and 12-14 among them).
bool Few(int64_t n) {
    // 22 and 104 are few; 12 and 112 are not, because of their last two digits.
    const int64_t ten = n % 10, hundred = n % 100;
    return ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14);
}

}  // namespace

std::optional<PluralRule> PluralRule::Named(const std::string& name) {
    if (name == "one-other") return PluralRule(Kind::OneOther, name);
    // French and Brazilian Portuguese: 0 and 1 take the singular.
    if (name == "one-up-to-one") return PluralRule(Kind::OneUpToOne, name);
    // Japanese, Chinese, Korean, Turkish: one form for every count.
    if (name == "single") return PluralRule(Kind::Single, name);
    if (name == "east-slavic") return PluralRule(Kind::EastSlavic, name);  // Russian, Ukrainian
    if (name == "polish") return PluralRule(Kind::Polish, name);
    if (name == "czech") return PluralRule(Kind::Czech, name);  // and Slovak
    return std::nullopt;
}

PluralRule PluralRule::OneOther() {
    return PluralRule(Kind::OneOther, "one-other");
}

const char* PluralRule::KnownNames() {
    // Kept by hand in step with the names that Named accepts.
    return "one-other, one-up-to-one, single, east-slavic, polish, czech";
}

int PluralRule::FormCount() const {
    switch (kind_) {
        case Kind::Single:
            return 1;
        case Kind::OneOther:
        case Kind::OneUpToOne:
            return 2;
        case Kind::EastSlavic:
        case Kind::Polish:
        case Kind::Czech:
            return 3;
    }
    return 2;
}

int PluralRule::FormFor(int64_t count) const {
    const int64_t n = Magnitude(count);
    switch (kind_) {
        case Kind::Single:
            return 0;
        case Kind::OneOther:
            return n == 1 ? 0 : 1;
        case Kind::OneUpToOne:
            return n <= 1 ? 0 : 1;
        case Kind::EastSlavic:
            // 1, 21 and 101 take the first form; 11 and 111 don't.
            if (n % 10 == 1 && n % 100 != 11) return 0;
            return Few(n) ? 1 : 2;
        case Kind::Polish:
            // Here 1 alone takes the first form: 21 goes to the last, while 22 is still few.
            if (n == 1) return 0;
            return Few(n) ? 1 : 2;
        case Kind::Czech:
            if (n == 1) return 0;
            // Looks at the whole number and not its last digit, so 22 takes the last form.
            return n >= 2 && n <= 4 ? 1 : 2;
    }
    return 0;
}

}  // namespace yr
