#include "shell/KeysScreen.h"

#include <algorithm>
#include <string>

#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/ScrollView.h"

namespace yr {
namespace {

constexpr float kLineHeight = 1.25f;  // a line of text, in font sizes
constexpr float kGap = 6.0f;

}  // namespace

void KeysScreen::Open() {
    LayRows();
    UIScreen::Open();
}

// Whether a text of this many letters may need a second line in a box this wide: a letter of
// the game's font is about half its size wide, a bold one more.
bool MayWrap(const std::string& text, float width, float size, bool bold) {
    const float letter = size * (bold ? 0.62f : 0.56f);
    return static_cast<float>(text.size()) * letter > width;
}

void KeysScreen::LayRows() {
    if (!list || !list->content) return;
    const float size = kFontSize * Label::textScale;
    const float line = std::max(28.0f, size * kLineHeight + 4.0f);
    const float top = -list->GetNode()->size.y / 2;
    float y = top;
    for (Row& row : rows) {
        const bool longKeys =
            Label::textScale > 1.0f && MayWrap(row.keys->text, row.cap->size.x, size, true);
        const bool longWhat = Label::textScale > 1.0f &&
                              MayWrap(row.what->text, row.what->GetNode()->size.x, size, false);
        const float height = longKeys || longWhat ? 2.0f * (line - 4.0f) + 4.0f : line;
        const float middle = y + height / 2;
        row.cap->position.y = middle;
        row.cap->size.y = longKeys ? height : line;
        row.keys->GetNode()->size.y = row.cap->size.y;
        row.what->GetNode()->position.y = middle;
        row.what->GetNode()->size.y = height;
        y += height + kGap;
    }
    list->content->position.y = 0.0f;
    list->offset = 0.0f;
    list->contentHeight = y - top;
}

}  // namespace yr
