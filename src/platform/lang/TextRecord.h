#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace yr {

// What the game gave the player to read while a record is on: every text it looked up in the
// catalogue (with where it came from, when known) and every text it put on the screen. The
// text checks turn it on; a plain run never does.
class TextRecord {
  public:
    struct Source {
        std::string text;    // the English text, or the singular of a counted text
        std::string plural;  // the English plural of a counted text, else empty
        std::string where;   // "smithies.json: smithies.0.items.3.name", or empty
    };

    TextRecord();
    ~TextRecord();
    TextRecord(const TextRecord&) = delete;
    TextRecord& operator=(const TextRecord&) = delete;

    static TextRecord* Active();  // the innermost record on, or nullptr

    void Looked(std::string_view text, std::string_view plural, std::string_view where);
    void Shown(std::string_view text) { shown_.emplace(text); }
    bool WasShown(const std::string& text) const { return shown_.count(text) > 0; }
    const std::vector<Source>& Sources() const { return sources_; }

  private:
    std::vector<Source> sources_;
    std::set<std::pair<std::string, std::string>> seen_;
    std::set<std::string, std::less<>> shown_;
    TextRecord* previous_ = nullptr;
};

}  // namespace yr
