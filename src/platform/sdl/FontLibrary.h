#pragma once
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace yr {

// The game's typeface, DejaVu Sans, opened at each pixel size in use. When it is not
// installed, whatever sans-serif font fc-match finds stands in (said in one log line).
class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool Ok() const { return !regular_.empty(); }
    const std::string& RegularPath() const { return regular_; }
    // nullptr when no font could be opened.
    TTF_Font* Get(int pixelSize, bool bold);

    static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  private:
    static std::string FontConfigMatch(const char* pattern);
    std::string regular_;
    std::string bold_;
    std::map<int, TTF_Font*> open_;  // key: size × 2 + bold
};

}  // namespace yr
