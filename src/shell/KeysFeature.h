#pragma once
#include "platform/Feature.h"

namespace yr {

class KeysScreen;
class Node;

// The Keys screen, opened with "?" or F1 and from the options, listing every shortcut the
// other features gave the Hotkeys. It comes last, so that every key is in when it is drawn.
class KeysFeature : public Feature {
  public:
    const char* Name() const override { return "keys"; }
    void RegisterActions(ActionRegistry& registry) override;
    void Build(BuildContext& context) override;
    void Finish(BuildContext& context) override;

  private:
    KeysScreen* screen_ = nullptr;
    Node* panel_ = nullptr;
};

}  // namespace yr
