#include "board/Popoff.h"

#include "foundation/CurrencyController.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Label.h"
#include "platform/Node.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "shell/AudioManager.h"

namespace yr {
namespace {

// Where a child must sit so that its parent puts it at `at`.
Vec2 LocalPositionFor(const Node& node, Vec2 at) {
    const Node* parent = node.Parent();
    if (!parent) return at;
    Vec2 origin = parent->WorldPosition();
    Vec2 scale = parent->WorldScale();
    Vec2 offset = at - origin;
    return {scale.x != 0.0f ? offset.x / scale.x : 0.0f,
            scale.y != 0.0f ? offset.y / scale.y : 0.0f};
}

}  // namespace

Popoff* Popoff::Create(Scene& scene, Node* parent, const std::string& name,
                       const CurrencyController& currency) {
    Node* node = scene.CreateNode(name, parent);
    node->size = {kWidth, 36.0f};
    node->z = 10.0f;
    auto* label = node->AddComponent<Label>();
    label->fontSize = 26.0f;
    label->bold = true;
    label->color = Color{1.0f, 0.86f, 0.3f, 1.0f};
    node->AddComponent<Animator>();
    auto* popoff = node->AddComponent<Popoff>(currency);
    popoff->popoffText = label;
    node->SetActive(false);
    return popoff;
}

void Popoff::Awake() {
    animator = GetComponent<Animator>();
    if (!popoffText) popoffText = GetComponent<Label>();
}

void Popoff::Update() {
    // The animator moves the number; this only has to hide it when it is done.
    if (Time::GameTicks() >= hideAt_)
        GetNode()->SetActive(false);
    else
        SleepUntil(hideAt_);
}

void Popoff::Show(double amount, Vec2 worldPos) {
    // A pop-off is only something to see: a run nobody watches shows none.
    if (!Scene::Watched()) return;
    Node* node = GetNode();
    Vec2 at{worldPos.x, worldPos.y + kAboveItem};
    // A label on the canvas goes where the camera shows that point.
    Camera* camera = node->GetScene().MainCamera();
    if (camera && node->EffectiveSpace() == Space::Canvas) at = camera->WorldToCanvas(at);
    node->position = LocalPositionFor(*node, at);
    // The plus sign reads as earnings, not as a count.
    if (popoffText) popoffText->SetText("+" + currency_.FormatToString(amount));
    AudioManager::Play("coin", 0.125f);
    hideAt_ = Time::GameTicks() + Time::SecondsToTicks(kShowSeconds);
    SleepUntil(hideAt_);
    node->SetActive(true);
    if (animator) animator->Play("Popoff");
}

}  // namespace yr
