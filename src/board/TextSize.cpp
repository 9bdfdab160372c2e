/*
 * Keeps one global text scale in step with a stored percentage: Awake reads the setting, Cycle
 * moves to the next size and stores it, and both put the result on Label::textScale and the
 * caption.
 */
#include "board/TextSize.h"

#include <cmath>

#include "board/BoardKeys.h"
#include "foundation/Store.h"
#include "platform/Label.h"
#include "platform/lang/Translator.h"

namespace yr {
namespace {

constexpr int kSizes[] = {100, 125, 150};

// A stored value outside the list, such as 110, falls back to 100.
int Known(int percent) {
    for (int s : kSizes)
        if (s == percent) return s;
    return 100;
}

void Apply(int percent) {
    Label::textScale = static_cast<float>(percent) / 100.0f;
}

}  // namespace

int TextSize::Percent() {
    return static_cast<int>(std::lround(Label::textScale * 100.0f));
}

std::string TextSize::CaptionFor(int percent) {
    return Tr("Text {0}%", percent);
}

void TextSize::Awake() {
    const int percent = Known(store_.GetInt(board_keys::kTextSize, 100));
    Apply(percent);
    if (caption) caption->SetText(CaptionFor(percent));
}

void TextSize::Cycle() {
    int next = kSizes[0];
    const int now = Percent();
    // The last size is not searched for, so 150, like a scale outside the list, keeps the preset
    // 100.
    for (size_t i = 0; i + 1 < std::size(kSizes); ++i)
        if (kSizes[i] == now) next = kSizes[i + 1];
    Apply(next);
    store_.SetInt(board_keys::kTextSize, next);
    if (caption) caption->SetText(CaptionFor(next));
}

}  // namespace yr
