#pragma once
#include <vector>

#include "ads/AdHub.h"
#include "foundation/Adverts.h"
#include "platform/Scene.h"
#include "shell/AudioManager.h"

namespace yr::test {

// An advert hub whose adverts are always ready and end when the test says: it keeps every
// callback it was given, so a test can answer once, twice, or after the asker is gone.
class TestAdHub : public AdHub {
  public:
    using AdHub::AdHub;

    bool AdReady() const override { return ready; }
    void ShowAd(AdResultCallback callback) override { callbacks.push_back(std::move(callback)); }

    // Answers the latest request.
    void Finish(AdResult result = AdResult::Success) {
        if (!callbacks.empty()) callbacks.back()(result);
    }
    // Plugs a hub of type T into the scene's advert service in place of the game's own.
    template <class T = TestAdHub>
    static T* AddTo(Scene& scene) {
        auto* hub =
            scene.CreateNode("TestAdHub")->AddComponent<T>(*scene.FindObjectOfType<AudioManager>());
        scene.FindObjectOfType<Adverts>()->Plug(hub);
        return hub;
    }

    bool ready = true;
    std::vector<AdResultCallback> callbacks;
};

}  // namespace yr::test
