#pragma once
#include <string>

#include "platform/Component.h"

namespace yr {

class Label;
class MergeManager;

// The away screen's explanation: how long the player was away, that the smithies earned a
// tenth of their live rate meanwhile, and for how many hours at most. Written as the screen
// opens.
class AwaySummary : public Component {
  public:
    explicit AwaySummary(const MergeManager& board) : board_(board) {}

    Label* text = nullptr;

    void OnEnable() override;
    // "You were away 2 h 5 min. Your smithies earned a tenth of their live rate, for up to 4
    // hours."
    static std::string TextFor(double secondsAway, int capHours);

  private:
    const MergeManager& board_;
};

}  // namespace yr
