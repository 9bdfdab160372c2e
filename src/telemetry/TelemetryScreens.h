#pragma once
#include <string>

namespace yr {

class AnalyticsManager;
class AnalyticsTracker;

class AnalyticsTracker;
class CheatCodes;
class ConsentQuestion;
class FeedbackMenu;
class InGameNotifications;
class Node;
class Scene;
class UIScreen;

// The screens of the telemetry feature, put together from the shell's widgets.
namespace telemetry_screens {

void BuildNoticePopup(Scene& scene, Node* screens, InGameNotifications* notices);
// The notices' buttons, side by side under `row`; the bar sizes itself to them.
Node* BuildNoticeBar(Scene& scene, Node* row, InGameNotifications* notices);
void BuildFeedback(Scene& scene, Node* screens, FeedbackMenu* menu);
void BuildCheatPopup(Scene& scene, Node* screens, CheatCodes* codes);
// "What is shared": the last packet and events as they would leave.
UIScreen* BuildSharedPopup(Scene& scene, Node* screens, const AnalyticsTracker& tracker,
                           const AnalyticsManager& analytics);
// The first start's question, a card over the notice bar and the goal line with two equal
// answers and a way to see what would be shared.
void BuildConsentCard(Scene& scene, ConsentQuestion* question, UIScreen* shared);

}  // namespace telemetry_screens
}  // namespace yr
