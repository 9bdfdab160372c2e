#pragma once
#include <string>

namespace yr {

class AudioManager;
class DesktopRewardedVideo;
class Node;
class Scene;
class StatTracker;
class TestAd;

// The full-screen panels the desktop ad networks and the house advert show, above every
// other screen. Each returns the component that owns its panel.
DesktopRewardedVideo* BuildNetworkPanel(Scene& scene, Node* parent, const std::string& network);
TestAd* BuildHouseAdvert(Scene& scene, Node* parent, AudioManager& audio, StatTracker& stats);

}  // namespace yr
