#pragma once
#include <string>

namespace yr {

// The system's clipboard: text the player copies out of the game or pastes into it.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // False when the system did not take the text.
    virtual bool SetText(const std::string& text) = 0;
    // What the clipboard holds as text; empty when it holds none.
    virtual std::string GetText() = 0;
};

// The clipboard of headless runs and tests: it keeps what was copied and gives it back.
class RecordingClipboard : public Clipboard {
  public:
    bool SetText(const std::string& value) override {
        text = value;
        ++copies;
        return true;
    }
    std::string GetText() override { return text; }

    std::string text;
    int copies = 0;
};

}  // namespace yr
