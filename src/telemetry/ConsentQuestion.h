#pragma once
#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

class AnalyticsTracker;
class Node;
class Toggle;

// The question of the first start: share play statistics, or not. A card on the main screen
// with two equal answers that the game goes on under; until either is given, nothing about
// the play leaves the machine, and it is asked again at the next start. The options' switch
// answers it too and changes the answer later.
class ConsentQuestion : public Component, public SceneInstance<ConsentQuestion> {
  public:
    explicit ConsentQuestion(AnalyticsTracker& tracker) : tracker_(tracker) {}

    void Awake() override;
    void Start() override;

    void Answer(bool share);
    void Share() { Answer(true); }
    void DoNotShare() { Answer(false); }
    // Shows the card while the question is open, and the options' switch as it stands.
    void Refresh();

    Node* card = nullptr;
    Toggle* optionsSwitch = nullptr;  // the options' switch, on while sharing is on

  private:
    AnalyticsTracker& tracker_;
};

}  // namespace yr
