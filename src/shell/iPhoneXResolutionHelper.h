#pragma once

#include <array>
#include <vector>

#include "platform/Component.h"

namespace yr {

class Node;

// Shrinks chosen parts of the interface on very tall screens (height at least twice the
// width), so that they keep clear of notches and rounded corners.
class iPhoneXResolutionHelper : public Component {
  public:
    static constexpr float kTallRatio = 2.0f;
    static constexpr float kTopBarDebugShift = 80.0f;

    void Start() override;
    void RunScalingOnAll();

    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    std::array<float, 3> scaleAmount{0.75f, 0.75f, 1.0f};
    std::vector<Node*> allScaleableUI;
    Node* topBarUI = nullptr;
    bool debug = false;
    bool isThisAMentalResolution = false;
};

}  // namespace yr
