#pragma once
#include "platform/Color.h"
#include "platform/Component.h"

namespace yr {

// A burst of particles; game code asks for bursts, the renderer animates them.
class ParticleEmitter : public Component {
public:
    Color color = Color::FromHex(0xFFD46A);
    float lifetime = 0.6f;
    float speed = 180.0f;

    void Emit(int count);
    void Play() { Emit(defaultBurst); }
    int defaultBurst = 16;

    int LastBurstCount() const { return lastCount_; }
    double LastBurstTime() const { return lastTime_; }
    int TotalBursts() const { return bursts_; }

private:
    int lastCount_ = 0;
    double lastTime_ = -1.0;
    int bursts_ = 0;
};

}  // namespace yr
