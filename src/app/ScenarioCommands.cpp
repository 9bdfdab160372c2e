/*
 * Turns one line of a scenario script into calls on the game session. Run splits the line, checks
 * the words and hands the parsed values to a method for that command, which returns an empty text
 * when done or else the error, and Run passes this on. The commands that imitate a player's input
 * go through the scene's pointer, key handler or text field and then step the session, so the game
 * has reacted before the next line runs. Moving a clock, calling an operation or printing steps no
 * frame here.
 */
#include "app/ScenarioCommands.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <sstream>

#include "app/GameSession.h"
#include "platform/ActionRegistry.h"
#include "platform/AdvertOnScreen.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/FloatChars.h"
#include "platform/KeyHandler.h"
#include "platform/Label.h"
#include "platform/SlotLocator.h"
#include "platform/StoreInspector.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"

namespace yr {
namespace {

// Reads a decimal number that fills the whole text. std::from_chars takes a '-' but no '+', so a
// leading '+' is skipped by hand: "+60" gives 60. `out` may change even when the answer is false,
// as with "5x".
bool ParseInt(const std::string& text, long long& out) {
    const char* begin = text.data();
    if (!text.empty() && text[0] == '+') ++begin;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(begin, end, out);
    // The last test refuses a lone '+', which leaves no digits.
    return ec == std::errc() && p == end && begin != end;
}

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = FromChars(text.data(), end, out);
    // isfinite comes last, since `out` holds a result only once the parse has succeeded.
    return ec == std::errc() && p == end && std::isfinite(out);
}

// A slot index; the error names the number as the line gives it.
std::string ParseSlot(const std::string& text, int& out) {
    long long value = 0;
    if (!ParseInt(text, value)) return "slot index must be a whole number: " + text;
    // Checked before the cast, which would turn 4294967296 into slot 0. A negative number passes
    // here and is refused by SlotCenter.
    if (value < INT_MIN || value > INT_MAX) return "no slot " + text;
    out = static_cast<int>(value);
    return "";
}

// Answers for a scene without the component that a command works through.
std::string NotAvailable(const std::string& what) {
    return what + " is not available yet in this build of the game";
}

}  // namespace

// Both 0 and kMaxGameSeconds are allowed. After a false answer `seconds` may hold a refused
// number.
bool ParseGameSeconds(const std::string& text, double& seconds) {
    return ParseNumber(text, seconds) && seconds >= 0 && seconds <= kMaxGameSeconds;
}

std::vector<std::string> SplitScriptLine(const std::string& line) {
    // Without a '#', find gives npos and the whole line is kept. A '#' cuts even inside a word:
    // "print Gold#1" becomes "print" and "Gold".
    std::string body = line.substr(0, line.find('#'));
    std::istringstream in(body);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string ScenarioCommands::Run(const std::string& line) {
    auto w = SplitScriptLine(line);
    // A blank line, or one with only a comment, succeeds and does nothing.
    if (w.empty()) return "";
    const std::string& cmd = w[0];
    // Compares with n + 1 because w[0] is the command itself: "drag 1 2" is three words for two
    // arguments.
    auto want = [&](size_t n) -> std::string {
        if (w.size() == n + 1) return "";
        return "'" + cmd + "' takes " + std::to_string(n) + " argument(s)";
    };
    double number = 0;
    long long a = 0;
    int from = 0, to = 0;
    if (cmd == "wait") {
        if (auto e = want(1); !e.empty()) return e;
        if (!ParseGameSeconds(w[1], number))
            return "bad number of seconds: " + w[1] + " (0 to " +
                   std::to_string(static_cast<long long>(kMaxGameSeconds)) + ")";
        return Wait(number);
    }
    if (cmd == "frames") {
        if (auto e = want(1); !e.empty()) return e;
        // `a` is wider than int, so a huge count is caught by the limit before the cast below.
        if (!ParseInt(w[1], a) || a < 0 || a > kMaxFrames)
            return "bad frame count: " + w[1] + " (0 to " + std::to_string(kMaxFrames) + ")";
        return Frames(static_cast<int>(a));
    }
    if (cmd == "drag") {
        if (auto e = want(2); !e.empty()) return e;
        if (auto e = ParseSlot(w[1], from); !e.empty()) return e;
        if (auto e = ParseSlot(w[2], to); !e.empty()) return e;
        return Drag(from, to);
    }
    if (cmd == "tap") {
        if (auto e = want(1); !e.empty()) return e;
        if (auto e = ParseSlot(w[1], from); !e.empty()) return e;
        return Tap(from);
    }
    if (cmd == "click") {
        if (auto e = want(1); !e.empty()) return e;
        return Click(w[1]);
    }
    // Takes no arguments, so "pause now" is refused and does not pause.
    if (cmd == "pause") return want(0).empty() ? Pause() : want(0);
    if (cmd == "resume") return want(0).empty() ? Resume() : want(0);
    if (cmd == "quit") return want(0).empty() ? Quit() : want(0);
    if (cmd == "clock") {
        if (auto e = want(2); !e.empty()) return e;
        if (w[1] != "device" && w[1] != "trusted") return "clock is 'device' or 'trusted'";
        // The sign is required because the value is a move, not a time: "+60" passes and "60" is
        // refused. Words from the split are never empty, so reading the first character is valid.
        if ((w[2][0] != '+' && w[2][0] != '-') || !ParseInt(w[2], a))
            return "clock change must be +SECONDS or -SECONDS";
        if (a > kMaxClockMove || a < -kMaxClockMove)
            return "clock change " + w[2] + " is out of range (at most " +
                   std::to_string(kMaxClockMove) + " seconds)";
        return Clock(w[1], a);
    }
    if (cmd == "print") {
        if (auto e = want(1); !e.empty()) return e;
        return Print(w[1]);
    }
    if (cmd == "print-key") {
        if (auto e = want(1); !e.empty()) return e;
        return PrintKey(w[1]);
    }
    if (cmd == "type") {
        if (w.size() < 3) return "'type' takes a text field and the text";
        std::string text = w[2];
        // The words are joined by single spaces, so a run of blanks in the script is typed as one.
        for (size_t i = 3; i < w.size(); ++i) text += " " + w[i];
        return Type(w[1], text);
    }
    if (cmd == "advert") {
        if (auto e = want(1); !e.empty()) return e;
        return Advert(w[1]);
    }
    if (cmd == "key") {
        if (auto e = want(1); !e.empty()) return e;
        return SendKey(w[1]);
    }
    if (cmd == "call") {
        if (w.size() < 2) return "'call' takes an operation name and its arguments";
        // With no arguments, begin() + 2 equals end() and the list is empty.
        return Call(w[1], std::vector<std::string>(w.begin() + 2, w.end()));
    }
    return "unknown command '" + cmd + "'";
}

// The arguments are parsed in full before the operation is invoked, so a bad one leaves it
// uncalled. A script that needs a frame afterwards must ask for it, as with "frames 1".
std::string ScenarioCommands::Call(const std::string& name, const std::vector<std::string>& args) {
    const ActionRegistry& registry = ActionRegistry::Global();
    std::vector<ActionArg> values;
    if (std::string error = registry.ParseArgs(name, args, values); !error.empty()) return error;
    registry.Invoke(name, values);
    return "";
}

std::string ScenarioCommands::Type(const std::string& nodeName, const std::string& text) {
    Node* node = session_.GetScene().FindNode(nodeName);
    if (!node) return "no node named '" + nodeName + "'";
    auto* input = node->GetComponent<TextInput>();
    if (!input) return "'" + nodeName + "' is not a text field";
    if (!node->ActiveInHierarchy()) return "'" + nodeName + "' is not on screen";
    // No tap takes place here, so the focus is set by hand. Unlike Click, this does not refuse a
    // field that lies under another node.
    input->focused = true;
    input->Type(text);
    session_.Step(1);
    return "";
}

// As the window sends a key: one press, then a frame.
std::string ScenarioCommands::SendKey(const std::string& name) {
    Key key = KeyFromName(name);
    if (key == Key::None)
        return "unknown key '" + name +
               "' (left, right, up, down, space, enter, tab, escape, a to z, question, f1)";
    KeyHandler::Dispatch(session_.GetScene(), key);
    session_.Step(1);
    return "";
}

// Hands over the whole time in one call; Frames is the one for an exact number of steps.
std::string ScenarioCommands::Wait(double seconds) {
    session_.Advance(seconds);
    return "";
}

std::string ScenarioCommands::Frames(int frames) {
    session_.Step(frames);
    return "";
}

// Only a null node gives false and leaves x and y alone. A world-space position is converted
// through the main camera; without a camera it is returned unconverted.
bool ScenarioCommands::CanvasCenterOf(const Node* node, float& x, float& y) const {
    if (!node) return false;
    Vec2 p = node->WorldPosition();
    if (node->EffectiveSpace() == Space::World) {
        Camera* camera = session_.GetScene().MainCamera();
        if (camera) p = camera->WorldToCanvas(p);
    }
    x = p.x;
    y = p.y;
    return true;
}

// Looks the board up on each call, so no pointer to it is kept across scene changes. Valid slots
// run from 0 to SlotCount() - 1.
std::string ScenarioCommands::SlotCenter(int slot, float& x, float& y) const {
    auto* slots = session_.GetScene().FindObjectOfType<SlotLocator>();
    if (!slots) return NotAvailable("the board");
    if (slot < 0 || slot >= slots->SlotCount())
        return "no slot " + std::to_string(slot) + " (the board has " +
               std::to_string(slots->SlotCount()) + ")";
    CanvasCenterOf(slots->SlotNode(slot), x, y);
    return "";
}

// Steps one frame after each pointer event, six in all: the press, four moves and the release. The
// game thus sees a drag in progress rather than a jump.
void ScenarioCommands::DragPointer(float fromX, float fromY, float toX, float toY) {
    auto& pointer = session_.GetScene().Pointer();
    pointer.Press({fromX, fromY});
    session_.Step(1);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        // The cast avoids integer division, which would give 0 until the last step. From x 100 to
        // 200 the moves go to 125, 150, 175 and 200, so the pointer is on the target before the
        // release.
        float t = static_cast<float>(i) / steps;
        pointer.Move({fromX + (toX - fromX) * t, fromY + (toY - fromY) * t});
        session_.Step(1);
    }
    pointer.Release({toX, toY});
    session_.Step(1);
}

// Press and release fall before the same step, so a tap takes a single frame.
void ScenarioCommands::TapPointer(float x, float y) {
    auto& pointer = session_.GetScene().Pointer();
    pointer.Press({x, y});
    pointer.Release({x, y});
    session_.Step(1);
}

// Both slots are found before the pointer goes down, so a bad target leaves no drag half done.
std::string ScenarioCommands::Drag(int fromSlot, int toSlot) {
    float fx, fy, tx, ty;
    if (auto e = SlotCenter(fromSlot, fx, fy); !e.empty()) return e;
    if (auto e = SlotCenter(toSlot, tx, ty); !e.empty()) return e;
    DragPointer(fx, fy, tx, ty);
    return "";
}

std::string ScenarioCommands::Tap(int slot) {
    float x, y;
    if (auto e = SlotCenter(slot, x, y); !e.empty()) return e;
    TapPointer(x, y);
    return "";
}

std::string ScenarioCommands::Click(const std::string& nodeName) {
    Node* node = session_.GetScene().FindNode(nodeName);
    if (!node) return "no node named '" + nodeName + "'";
    auto* button = node->GetComponent<Button>();
    auto* toggle = node->GetComponent<Toggle>();
    if (!button && !toggle) return "'" + nodeName + "' is not a button or a switch";
    if (!node->ActiveInHierarchy()) return "'" + nodeName + "' is not on screen";
    // With both components present the button decides. The toggle is read only when there is no
    // button, and the check above has then shown that it exists.
    if (button ? !button->interactable : !toggle->interactable)
        return "'" + nodeName + "' cannot be pressed now";
    float x, y;
    CanvasCenterOf(node, x, y);
    // Asks which node the pointer would hit at that point. It must be the named node itself; a hit
    // on a child or on something drawn over it is refused.
    Node* hit = session_.GetScene().Pointer().NodeAt({x, y});
    if (hit != node)
        return "'" + nodeName + "' is covered by '" + (hit ? hit->Name() : "nothing") + "'";
    TapPointer(x, y);
    return "";
}

std::string ScenarioCommands::Pause() {
    session_.Pause();
    return "";
}

std::string ScenarioCommands::Resume() {
    session_.Resume();
    return "";
}

std::string ScenarioCommands::Quit() {
    session_.Quit();
    return "";
}

// Run lets only "device" and "trusted" through, so the else branch means the trusted clock. One
// call moves one clock, which lets a script set the two apart.
std::string ScenarioCommands::Clock(const std::string& which, long long seconds) {
    if (which == "device") {
        if (!session_.FakeDevice()) return "the device clock can only be moved in headless runs";
        session_.FakeDevice()->Advance(seconds);
    } else {
        if (!session_.FakeTrusted()) return "the trusted clock can only be moved in headless runs";
        session_.FakeTrusted()->Advance(seconds);
    }
    return "";
}

// A label may itself be empty, so only `error` tells that from a failure; it may be null when the
// caller does not need the reason.
std::string ScenarioCommands::LabelText(const std::string& nodeName, std::string* error) const {
    Node* node = session_.GetScene().FindNode(nodeName);
    auto* label = node ? node->GetComponentInChildren<Label>() : nullptr;
    if (!label) {
        if (error)
            *error = node ? "'" + nodeName + "' has no text" : "no node named '" + nodeName + "'";
        return "";
    }
    return label->text;
}

std::string ScenarioCommands::Print(const std::string& nodeName) {
    std::string error;
    std::string text = LabelText(nodeName, &error);
    // Tests the error and not the text, so an empty label prints an empty line.
    if (!error.empty()) return error;
    out_ << text << '\n';
    return "";
}

std::string ScenarioCommands::Advert(const std::string& how) {
    AdvertOutcome outcome;
    if (how == "finish")
        outcome = AdvertOutcome::Finish;
    else if (how == "skip")
        outcome = AdvertOutcome::Skip;
    else if (how == "fail")
        outcome = AdvertOutcome::Fail;
    else
        return "advert is 'finish', 'skip' or 'fail'";
    // Resolves the first advert that is showing and passes over the others. It returns right after
    // the step, which may change the scene, so the list is not walked any further.
    for (AdvertOnScreen* advert : session_.GetScene().FindAllObjectsOfType<AdvertOnScreen>()) {
        if (!advert->Showing()) continue;
        advert->Resolve(outcome);
        session_.Step(1);
        return "";
    }
    return "no advert is on screen";
}

std::string ScenarioCommands::PrintKey(const std::string& key) {
    auto* store = session_.GetScene().FindObjectOfType<StoreInspector>();
    if (!store) return NotAvailable("the save store");
    auto value = store->DescribeValue(key);
    // A key with no value is an error for the script, not an empty line.
    if (!value) return "no stored value under '" + key + "'";
    out_ << *value << '\n';
    return "";
}

}  // namespace yr
