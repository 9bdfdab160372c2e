#include "shell/TutorialHand.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Label.h"
#include "platform/Motion.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/lang/Translator.h"
#include "shell/ItemPairSource.h"

namespace yr {

bool TutorialHand::IsShown() const {
    return GetNode() && GetNode()->ActiveSelf();
}

void TutorialHand::Show(const std::string& message) {
    if (text) text->SetText(Tr(message));
    if (GetNode()) GetNode()->SetActive(true);
}

void TutorialHand::Hide() {
    if (GetNode() && GetNode()->ActiveSelf()) GetNode()->SetActive(false);
}

bool TutorialHand::FindPair(Vec2& from, Vec2& to) const {
    Scene* scene = GetScene();
    Camera* camera = scene ? scene->MainCamera() : nullptr;
    Vec2 first, second;
    if (!board || !camera || !board->FirstEqualPair(first, second)) return false;
    from = camera->WorldToCanvas(first);
    to = camera->WorldToCanvas(second);
    return true;
}

void TutorialHand::Update() {
    if (!hand || !GetNode()) return;
    Vec2 from, to;
    const bool pair = FindPair(from, to);
    if (hand->ActiveSelf() != pair) hand->SetActive(pair);
    if (!pair) return;
    // Rest on the first item, carry it across, rest on the second.
    const double phase = std::fmod(Time::GameTime(), kCycleSeconds) / kCycleSeconds;
    const float t = static_cast<float>(std::clamp((phase - 0.15) / 0.6, 0.0, 1.0));
    // With less motion the hand steps from the one item to the other instead of gliding.
    const float eased = Motion::Reduced() ? (phase < 0.5 ? 0.0f : 1.0f) : t * t * (3.0f - 2.0f * t);
    const Vec2 at = from + (to - from) * eased;
    // The hand's fingertip is at the top left of its picture; the node sits on the canvas.
    const Vec2 origin = GetNode()->WorldPosition();
    hand->position = at - origin + Vec2{hand->size.x * 0.15f, hand->size.y * 0.45f};
}

}  // namespace yr
