#pragma once
#include <map>
#include <string>

#include "platform/Component.h"

namespace yr {

// Animation flags and named states; the renderer plays each state as a tween from the
// game time at which it began.
class Animator : public Component {
  public:
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { Play(name); }
    void Play(const std::string& state);

    const std::string& State() const { return state_; }
    double StateStartTime() const { return stateStart_; }
    int PlayCount(const std::string& state) const;

  private:
    std::map<std::string, bool> bools_;
    std::map<std::string, int> plays_;
    // The count of the state played last: a slot's blink plays the same state each second.
    std::map<std::string, int>::iterator lastPlayed_ = plays_.end();
    std::string state_;
    double stateStart_ = 0.0;
};

}  // namespace yr
