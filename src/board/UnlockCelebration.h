#pragma once
#include "platform/Component.h"

namespace yr {

class Label;
class MergeManager;
class Node;
class ParticleEmitter;

// Celebrates a smithy bought on the shops screen: a banner, a burst of sparks and the
// new-item sound on the main screen, then the fade into the new smithy. It lives on a node
// that is never hidden, so closing screens cannot cut the fade short.
class UnlockCelebration : public Component {
  public:
    static constexpr double kSeconds = 1.0;  // from the purchase to the start of the fade

    explicit UnlockCelebration(MergeManager& board) : board_(board) {}

    Node* banner = nullptr;
    Label* bannerText = nullptr;
    ParticleEmitter* sparks = nullptr;

    void Play(int smithy);
    bool IsPlaying() const { return playing_; }

  private:
    Routine Run(int smithy);
    MergeManager& board_;
    bool playing_ = false;
};

}  // namespace yr
