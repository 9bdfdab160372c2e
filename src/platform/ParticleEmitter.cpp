#include "platform/ParticleEmitter.h"

#include "platform/Time.h"

namespace yr {

void ParticleEmitter::Emit(int count) {
    lastCount_ = count;
    lastTime_ = Time::GameTime();
    ++bursts_;
}

}  // namespace yr
