#pragma once
#include "platform/Clipboard.h"

namespace yr {

// The desktop's clipboard through SDL. It needs SDL's video running, so it is used only from
// the frame loop's thread, after the window opened.
class SdlClipboard : public Clipboard {
  public:
    bool SetText(const std::string& text) override;
    std::string GetText() override;
};

}  // namespace yr
