#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace yr {

// A local reminder: a title, alternative bodies, and the delay from scheduling in seconds.
struct Notification {
    std::string title;
    std::vector<std::string> allMessages;
    std::int32_t seconds = 0;

    Notification() = default;
    Notification(std::string t, std::string message, std::int32_t delay)
        : title(std::move(t)), allMessages{std::move(message)}, seconds(delay) {}
};

}  // namespace yr
