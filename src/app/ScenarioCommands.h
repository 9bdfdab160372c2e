#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace yr {

class GameSession;
class Node;

// The commands a scenario script or a test plays on a running game, as a player would:
// wait, frames, drag, tap, click, pause, resume, quit, clock, print, print-key, call.
// Each returns an empty text on success, else what went wrong.
class ScenarioCommands {
  public:
    ScenarioCommands(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

    // One script line; "" when it ran (comments and blank lines run as nothing).
    std::string Run(const std::string& line);

    std::string SendKey(const std::string& name);
    std::string Wait(double seconds);
    std::string Frames(int frames);
    std::string Drag(int fromSlot, int toSlot);
    std::string Tap(int slot);
    std::string Click(const std::string& nodeName);
    // Types the text (the rest of the line) into a text field, as the keyboard would.
    std::string Type(const std::string& nodeName, const std::string& text);
    std::string Pause();
    std::string Resume();
    std::string Quit();
    std::string Clock(const std::string& which, long long seconds);
    std::string Print(const std::string& nodeName);
    std::string PrintKey(const std::string& key);
    std::string Advert(const std::string& how);
    // Runs a bound operation as a button would, its arguments checked against the binding.
    std::string Call(const std::string& name, const std::vector<std::string>& args);

    // Pointer gestures in canvas pixels, shared by the commands above.
    void DragPointer(float fromX, float fromY, float toX, float toY);
    void TapPointer(float x, float y);
    bool CanvasCenterOf(const Node* node, float& x, float& y) const;

    // Read access for tests.
    std::string LabelText(const std::string& nodeName, std::string* error = nullptr) const;

  private:
    std::string SlotCenter(int slot, float& x, float& y) const;
    GameSession& session_;
    std::ostream& out_;
};

// Splits a script line into words; "#" starts a comment.
std::vector<std::string> SplitScriptLine(const std::string& line);

// The longest run a script line or --seconds may ask for (about 11 days of game time); beyond
// it the frame count leaves the range the session counts in.
inline constexpr double kMaxGameSeconds = 1'000'000.0;
inline constexpr long long kMaxFrames = 60'000'000;
// The furthest a script may move a clock at once: the span of the dates the game keeps.
inline constexpr long long kMaxClockMove = 320'000'000'000LL;

// A finite number of seconds from 0 to kMaxGameSeconds, the whole text.
bool ParseGameSeconds(const std::string& text, double& seconds);

}  // namespace yr
