#include "board/Pulsar.h"

#include <cmath>

#include "platform/Label.h"
#include "platform/LayoutGroup.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"

namespace yr {
namespace {

// 0 → 1 → 0 as t runs over each span of 2.
float PingPong01(double t) {
    // floor rather than fmod: the clock of a long run is a large number.
    double phase = t - 2.0 * std::floor(t / 2.0);
    return static_cast<float>(phase <= 1.0 ? phase : 2.0 - phase);
}

}  // namespace

void Pulsar::Awake() {
    if (!displayText) displayText = GetComponent<Label>();
}

void Pulsar::Update() {
    currentLerp = Motion::Reduced() ? 0.0f : PingPong01(Time::GameTime() * speedMult);
    GetNode()->scale = Vec2::Lerp({1.0f, 1.0f}, scaleTo, currentLerp);
}

void Pulsar::Display(const std::string& text) {
    if (!GetNode()->ActiveSelf()) GetNode()->SetActive(true);
    if (!displayText) return;
    if (Node* label = displayText->GetNode(); !label->ActiveSelf()) label->SetActive(true);
    displayText->SetText(Tr("{0}/second", text));
    if (layoutToRebuild) layoutToRebuild->Rebuild();
}

}  // namespace yr
