#include "shell/HudFeature.h"

#include <string>

#include "foundation/Layout.h"
#include "platform/BuildContext.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "shell/Hotkeys.h"
#include "shell/HudBar.h"

namespace yr {
namespace {

constexpr float kTopBarZ = -5.0f;     // over the smithy's wall, under the board and counters
constexpr float kBottomBarZ = 6.0f;   // over the board, under pop-offs and screens
constexpr float kStatusRowZ = 12.0f;  // over the pop-offs rising from the top row
const Color kBarColour = Color::FromHex(0x1E1410, 0.72f);

Node* MakeBar(Scene& scene, const std::string& name, Vec2 centre, Vec2 size, float z) {
    Node* bar = scene.CreateNode(name);
    bar->position = centre;
    bar->size = size;
    bar->z = z;
    bar->AddComponent<Image>()->color = kBarColour;
    return bar;
}

}  // namespace

HudFeature::~HudFeature() = default;

void HudFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    Node* top = MakeBar(scene, "TopBar", {layout::kCanvasWidth / 2, layout::kTopBarHeight / 2},
                        {layout::kCanvasWidth, layout::kTopBarHeight}, kTopBarZ);
    Node* bottom =
        MakeBar(scene, "BottomBar",
                {layout::kCanvasWidth / 2, layout::kBottomBarTop + layout::kBottomBarHeight / 2},
                {layout::kCanvasWidth, layout::kBottomBarHeight}, kBottomBarZ);
    bottom->raycastTarget = true;  // a tap between the buttons does not reach the board
    Node* status = scene.CreateNode("StatusRow");
    status->position = layout::kStatusRow;
    status->size = layout::kStatusRowSize;
    status->z = kStatusRowZ;
    bar_ = std::make_unique<HudBar>(scene, top, bottom, status, context.Find<Hotkeys>());
    context.Provide(bar_.get());
}

void HudFeature::Finish(BuildContext& context) {
    (void)context;
    bar_->Layout();
}

}  // namespace yr
