/*
 * Each draw takes the front of a queue of preset values and falls back on the seeded engine once
 * that queue is empty. The public draws all go through NextUnit, so the queue, engine and seed are
 * shared by the whole program.
 */
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace yr {

float Random::NextUnit() {
    if (!queue_.empty()) {
        float v = queue_.front();
        queue_.pop_front();
        return v;
    }
    // 24 random bits give every float in [0, 1) on a uniform grid.
    return static_cast<float>(engine_() >> 40) / 16777216.0f;
}

float Random::Value() {
    float v = NextUnit();
    // A queued 1.0 becomes the largest float below 1, which keeps the upper end excluded.
    return std::clamp(v, 0.0f, std::nextafter(1.0f, 0.0f));
}

float Random::Range(float a, float b) {
    float v = std::clamp(NextUnit(), 0.0f, 1.0f);
    return a + (b - a) * v;
}

int Random::Range(int a, int b) {
    // An empty range returns before drawing, so it uses up no queued value.
    if (b <= a) return a;
    float v = Value();
    int span = b - a;
    // With a = 3, b = 7 and v = 0.5 the span is 4, the pick 2 and the result 5.
    int pick = static_cast<int>(std::floor(static_cast<double>(v) * span));
    return a + std::clamp(pick, 0, span - 1);
}

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
    queue_.clear();
}

uint64_t Random::StreamSeed(std::string_view name) {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 0x100000001b3;
    // One splitmix64 step, so that near seeds give unrelated streams.
    uint64_t z = seed_ ^ hash;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

void Random::QueueValues(std::initializer_list<float> values) {
    for (float v : values) queue_.push_back(v);
}
void Random::QueueValue(float value) {
    queue_.push_back(value);
}
void Random::ClearQueue() {
    queue_.clear();
}
size_t Random::Queued() {
    return queue_.size();
}

}  // namespace yr
