#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace yr {

// The game's typeface, DejaVu Sans, opened once per weight and set to the pixel size asked
// for (a face per size held a copy of the font's tables each: megabytes on a large screen).
// When it is not installed, whatever sans-serif font fc-match finds stands in (said in one
// log line). A font is at the size asked for until the next Get of its weight; the two
// weights may be used on two threads at once.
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
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    std::string regular_;
    std::string bold_;
    Face faces_[2];  // regular, bold
};

}  // namespace yr
