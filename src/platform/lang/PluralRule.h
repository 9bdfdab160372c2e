#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace yr {

// How a language picks the form of a counted text ("1 time", "2 times"): the rules the
// catalogues may name, after the plural categories of the common languages.
class PluralRule {
  public:
    // "one-other" (English, German, ...) and the others KnownNames lists; none if unknown.
    static std::optional<PluralRule> Named(const std::string& name);
    static PluralRule OneOther();
    static const char* KnownNames();  // for the error of an unknown name

    const std::string& Name() const { return name_; }
    int FormCount() const;
    // The index of the form a count takes, 0 to FormCount() - 1.
    int FormFor(int64_t count) const;

  private:
    enum class Kind { OneOther, OneUpToOne, Single, EastSlavic, Polish, Czech };
    PluralRule(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

    Kind kind_;
    std::string name_;
};

}  // namespace yr
