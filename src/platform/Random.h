#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace yr {

// The game's one source of chance. Seeded for reproducible runs; tests queue exact values
// that the next draws return (as the fraction in [0, 1) behind the draw).
class Random {
public:
    static float Value();                 // [0, 1)
    static float Range(float a, float b); // both ends possible
    static int Range(int a, int b);       // b excluded (a when b <= a)

    static void Seed(uint64_t seed);
    static void QueueValues(std::initializer_list<float> values);
    static void QueueValue(float value);
    static void ClearQueue();
    static size_t Queued();

private:
    static float NextUnit();
    static inline std::mt19937_64 engine_{0x5eed};
    static inline std::deque<float> queue_;
};

}  // namespace yr
