#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/GameHarness.h"

namespace yr::test {

// The small test content plus the given extra files (name without ".json" → text), in a
// scratch folder removed with the object.
class ExtraContent {
  public:
    explicit ExtraContent(const std::map<std::string, std::string>& files) {
        dir_ = MakeTempDir("yarrowen-content");
        for (const auto& entry : std::filesystem::directory_iterator(YARROWEN_TEST_CONTENT_DIR))
            std::filesystem::copy(entry.path(), dir_ + "/" + entry.path().filename().string());
        for (const auto& [name, text] : files) std::ofstream(dir_ + "/" + name + ".json") << text;
    }
    ~ExtraContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& Dir() const { return dir_; }

  private:
    std::string dir_;
};

// Ads content with one desktop network per given weight (AdMob, Facebook, EngineAds, house
// advert, in that order; a negative weight leaves the network off) loading at once.
inline std::string AdsJson(float adMob, float facebook, float engine, float house,
                           const std::string& clipUrl = "missing.gif") {
    auto config = [](float w) {
        return std::string("{\"enabled\": ") + (w >= 0 ? "true" : "false") +
               ", \"probabilityWeight\": " + std::to_string(w < 0 ? 0 : w) + "}";
    };
    const std::string network =
        "{\"id\": \"test\", \"loadDelay\": 0, \"failureRate\": 0, "
        "\"advertSeconds\": 1}";
    return "{\"deviceSettings\": {\"adMobAd\": " + config(adMob) +
           ", \"facebook\": " + config(facebook) + ", \"engineAd\": " + config(engine) +
           ", \"tovoAd\": " + config(house) + "}, \"adMob\": " + network +
           ", \"facebook\": " + network + ", \"engineAds\": " + network +
           ", \"houseAdverts\": [{\"videoURL\": \"" + clipUrl +
           "\", \"appURL\": \"https://example.test/game\"}]}";
}

}  // namespace yr::test
