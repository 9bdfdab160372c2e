#include "platform/AppEvents.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace yr {

void JsonLinesAppEvents::Initialize(std::function<void()> onInitialized) {
    initialized_ = true;
    if (onInitialized) onInitialized();
}

void JsonLinesAppEvents::ActivateApp() {
    Append(nlohmann::json{{"activate", true}}.dump());
}

void JsonLinesAppEvents::LogEvent(const std::string& name, const Parameters& parameters) {
    Append(nlohmann::json{{"event", name}, {"parameters", parameters}}.dump());
}

// A log, not a store: lines are appended; a failure is logged and the game goes on.
void JsonLinesAppEvents::Append(const std::string& line) {
    std::ofstream out(path_, std::ios::app);
    if (!(out << line << '\n')) Log::Info("Could not write app event to " + path_);
}

}  // namespace yr
