/*
 * Tracks flags, play counts and the current state's start time, with a flag that turns on taking
 * the same path as a direct play.
 */
#include "platform/Animator.h"

#include "platform/Time.h"

namespace yr {

void Animator::SetBool(const std::string& name, bool value) {
    bool was = GetBool(name);
    bools_[name] = value;
    // A flag turning on starts the state of the same name.
    if (value && !was) Play(name);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& state) {
    stateStart_ = Time::GameTime();
    // end() means nothing has played yet, so it is tested before the iterator is read.
    if (lastPlayed_ == plays_.end() || lastPlayed_->first != state) {
        state_ = state;
        lastPlayed_ = plays_.try_emplace(state).first;
    }
    ++lastPlayed_->second;
}

int Animator::PlayCount(const std::string& state) const {
    auto it = plays_.find(state);
    return it == plays_.end() ? 0 : it->second;
}

}  // namespace yr
