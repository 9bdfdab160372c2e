#pragma once

#include <string_view>

namespace yr {

// The install-attribution stand-in: the game connects it with its API key when it starts and
// whenever it returns from the background, and relies on no result. The key is never written
// to the log or shown anywhere.
class AttributionService {
  public:
    static constexpr std::size_t kKeyLength = 32;

    // 32 characters, each an upper-case letter or a digit.
    static constexpr bool IsValidKey(std::string_view key) {
        if (key.size() != kKeyLength) return false;
        for (char c : key) {
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
        }
        return true;
    }

    // The key of this build (the YARROWEN_ATTRIBUTION_KEY build setting).
    static std::string_view BuildKey();

    // The process-wide service.
    static AttributionService& Global();

    // Connects with `apiKey`; a key of the wrong shape is refused (and logged without the key).
    bool Connect(std::string_view apiKey);

    bool Connected() const { return connected_; }
    int Connections() const { return connections_; }
    // Forgets every connection (tests).
    void Reset();

  private:
    bool connected_ = false;
    int connections_ = 0;
};

}  // namespace yr
