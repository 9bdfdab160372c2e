#pragma once
#include <cstdint>
#include <vector>

namespace yr {

// A mono sound in 16-bit samples.
struct PcmClip {
    int sampleRate = 22050;
    std::vector<int16_t> samples;

    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0;
    }
    int Peak() const;
};

}  // namespace yr
