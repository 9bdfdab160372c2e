#pragma once
#include <string>

namespace yr {

class AudioManager;
class DesktopRewardedVideo;
class Node;
class Scene;
class StatTracker;
class TestAd;
class Toast;

// The full-screen panels the desktop ad networks and the house advert show, above every
// other screen: the game's own sponsored breaks, titled by the content, never by a network.
// Each returns the component that owns its panel.
DesktopRewardedVideo* BuildNetworkPanel(Scene& scene, Node* parent, const std::string& network,
                                        const std::string& title);
TestAd* BuildHouseAdvert(Scene& scene, Node* parent, AudioManager& audio, StatTracker& stats);
// What an advert closed before its end says: that it gave nothing.
Toast* BuildNoRewardNotice(Scene& scene, Node* parent);

}  // namespace yr
