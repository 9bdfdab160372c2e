#pragma once
#include <vector>

#include "ads/AdHub.h"
#include "platform/Scene.h"

namespace yr::test {

// An advert hub whose adverts are always ready and end when the test says: it keeps every
// callback it was given, so a test can answer once, twice, or after the asker is gone.
class TestAdHub : public AdHub {
  public:
    bool AdReady() const override { return ready; }
    void ShowAd(AdResultCallback callback) override { callbacks.push_back(std::move(callback)); }

    // Answers the latest request.
    void Finish(AdResult result = AdResult::Success) {
        if (!callbacks.empty()) callbacks.back()(result);
    }
    static TestAdHub* AddTo(Scene& scene) {
        return scene.CreateNode("TestAdHub")->AddComponent<TestAdHub>();
    }

    bool ready = true;
    std::vector<AdResultCallback> callbacks;
};

}  // namespace yr::test
