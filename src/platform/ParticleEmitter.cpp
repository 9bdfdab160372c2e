#include "platform/ParticleEmitter.h"

#include "platform/Motion.h"
#include "platform/Time.h"

namespace yr {

void ParticleEmitter::Emit(int count) {
    if (Motion::Reduced()) return;  // sparks tell nothing the counters and screens do not
    lastCount_ = count;
    lastTime_ = Time::GameTime();
    ++bursts_;
}

}  // namespace yr
