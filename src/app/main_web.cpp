// The game in a browser tab: the page's files are the content and the fonts, and the
// browser's storage is mounted at /yarrowen.
#include <emscripten.h>

#include <memory>
#include <random>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScenarioCommands.h"
#include "app/SessionConfig.h"
#include "board/CenterToObject.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/SlotLocator.h"
#include "platform/web/BrowserStorage.h"
#include "platform/web/WebApp.h"

namespace {

yr::GameSession* running = nullptr;

std::string CanvasCenter(const yr::ScenarioCommands& commands, const yr::Node* node) {
    float x = 0, y = 0;
    if (!node || !node->ActiveInHierarchy() || !commands.CanvasCenterOf(node, x, y)) return "";
    std::ostringstream out;
    out << x << ' ' << y;
    return out.str();
}

// What the browser tests may read of the running game, as a script reads it: "center NODE"
// and "slot INDEX" (canvas pixels, "x y"), "item INDEX" (the slot's item, -1 for none),
// "print NODE", "print-key KEY", "pref KEY".
std::string Inspect(const std::string& line) {
    if (!running) return "";
    std::istringstream words(line);
    std::string what, name;
    words >> what >> name;
    std::ostringstream out;
    yr::ScenarioCommands commands(*running, out);
    yr::Scene& scene = running->GetScene();
    if (what == "center") return CanvasCenter(commands, scene.FindNode(name));
    if (what == "slot" || what == "item") {
        auto* slots = scene.FindObjectOfType<yr::SlotLocator>();
        const int index = std::atoi(name.c_str());
        if (!slots || index < 0 || index >= slots->SlotCount()) return "";
        yr::Node* node = slots->SlotNode(index);
        if (what == "slot") return CanvasCenter(commands, node);
        auto* slot = node ? node->GetComponent<yr::CenterToObject>() : nullptr;
        const bool held = slot && slot->State() != yr::TileState::Empty;
        return std::to_string(held ? slot->ItemIndex() : -1);
    }
    if (what == "print") return commands.LabelText(name);
    if (what == "print-key") {
        if (!commands.PrintKey(name).empty()) return "";
        std::string text = out.str();
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
    if (what == "pref") {  // an integer setting such as "musicMuted"
        if (!yr::Services::Prefs().HasKey(name)) return "";
        return std::to_string(yr::Services::Prefs().GetInt(name));
    }
    return "";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* yarrowen_inspect(const char* line) {
    static std::string answer;
    answer = Inspect(line);
    return answer.c_str();
}

int main() {
    yr::SessionConfig config;
    const std::string root = yr::BrowserStorage::kRoot;
    config.dataDir = root + "/data";
    config.configDir = root + "/config";
    config.contentDir = "/content";
    config.seed = static_cast<uint64_t>(std::random_device{}());
    config.fakeClocks = false;
    yr::WebOptions options;
    options.dataDir = config.dataDir;
    yr::RunWebGame(
        [config](yr::AudioBackend* audio, yr::DeviceInfo* device) {
            auto session = std::make_unique<yr::GameSession>(config, audio, device);
            running = session.get();
            return session;
        },
        options);
    return 0;
}
