#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <string_view>

namespace yr {

// The game's one source of chance. Seeded for reproducible runs; tests queue exact values
// that the next draws return (as the fraction in [0, 1) behind the draw).
class Random {
  public:
    static float Value();                  // [0, 1)
    static float Range(float a, float b);  // both ends possible
    static int Range(int a, int b);        // b excluded (a when b <= a)

    static void Seed(uint64_t seed);
    // A seed for a random stream of its own (a network's failures, say), made from the game's
    // seed and the stream's name without drawing from the game's stream.
    static uint64_t StreamSeed(std::string_view name);
    static void QueueValues(std::initializer_list<float> values);
    static void QueueValue(float value);
    static void ClearQueue();
    static size_t Queued();

  private:
    static float NextUnit();
    static inline uint64_t seed_ = 0x5eed;
    static inline std::mt19937_64 engine_{seed_};
    static inline std::deque<float> queue_;
};

}  // namespace yr
