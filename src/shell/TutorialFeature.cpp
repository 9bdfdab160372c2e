/*
 * Reads the optional tutorial content into members, then builds the lesson, its hand and the
 * information pop-up from them and binds their methods to action names. ReadContent has to run
 * before Build, because Build copies the action lists and the stages into the components. Build
 * also relies on the currency controller and the screen stack being in the context already. The
 * lesson itself starts later, when the currency controller reports a new game.
 */
#include "shell/TutorialFeature.h"

#include <set>

#include "foundation/CurrencyController.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "shell/ItemPairSource.h"
#include "shell/ScreenStack.h"
#include "shell/SimpleTutorial.h"
#include "shell/TutorialHand.h"
#include "shell/TutorialInfo.h"
#include "shell/UIScreen.h"
#include "shell/WidgetFactory.h"

namespace yr {

namespace {

using namespace widgets;

// Between the board and the screens; it takes no touches, so the drag it shows can be made.
constexpr float kHandZ = 60.0f;

// The root has no size of its own: TutorialHand moves the picture relative to it, while the text
// panel keeps its fixed place.
TutorialHand* BuildHand(Scene& scene) {
    Node* root = MakeNode(scene, "TutorialHand", nullptr, {0.0f, 0.0f}, {0.0f, 0.0f});
    root->z = kHandZ;
    auto* hand = root->AddComponent<TutorialHand>();
    Node* backing =
        MakeNode(scene, "TutorialTextPanel", root, layout::kHintPanel, layout::kHintPanelSize);
    backing->AddComponent<Image>()->sprite = "panel";
    hand->text = MakeText(scene, "TutorialText", backing, {0.0f, 0.0f},
                          layout::kHintPanelSize - Vec2{16.0f, 2.0f}, "", 15.0f);
    hand->hand = MakePicture(scene, "TutorialHandImage", root, {270.0f, 500.0f}, {72.0f, 72.0f},
                             "reward/hand")
                     ->GetNode();
    // Starts hidden; TutorialHand::Show activates the root, and the panel and picture appear with
    // it.
    root->SetActive(false);
    return hand;
}

// Makes one pop-up for all stages. Its icon and text start empty, and TutorialInfo::OpenPopup
// fills them for the stage asked for.
void BuildInfo(Scene& scene, Node* screens, TutorialInfo* info) {
    Node* panel = nullptr;
    info->popup =
        MakeScreen<UIScreen>(scene, screens, "TutorialInfoPopup", {440.0f, 520.0f}, panel);
    info->iconImage =
        MakePicture(scene, "TutorialInfoIcon", panel, {0.0f, -190.0f}, {84.0f, 84.0f}, "");
    info->bodyText =
        MakeText(scene, "TutorialInfoText", panel, {0.0f, 5.0f}, {400.0f, 280.0f}, "", 21.0f);
    // The handler captures this pointer by value, so it does not reach through info when the
    // button is pressed.
    UIScreen* popup = info->popup;
    MakeButton(scene, "TutorialInfoClose", panel, {0.0f, 205.0f}, {190.0f, 60.0f}, "Got it",
               [popup] { popup->Close(); });
}

}  // namespace

void TutorialFeature::ReadContent(const Content& content) {
    // Cleared before the early returns, so content without a tutorial leaves no actions or stages
    // from an earlier read.
    onBegin_ = {};
    onComplete_ = {};
    stages_.clear();
    if (!content.Has("tutorial")) return;
    ContentReader r(content.File("tutorial"), "tutorial.json", "tutorial");
    if (r.Has("onBegin"))
        onBegin_ = ActionList::FromJson(r.Whole("onBegin"), "tutorial.json", "onBegin");
    if (r.Has("onComplete"))
        onComplete_ = ActionList::FromJson(r.Whole("onComplete"), "tutorial.json", "onComplete");
    if (!r.Has("stages")) return;
    const auto& list = r.Array("stages");
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        ContentReader s = r.Child(list[i], "stages." + std::to_string(i));
        TutorialStage stage{s.Text("id"), s.Text("icon", ""), s.PlayerText("bodyText")};
        // The second member of insert's result is false for an id already seen. Ids have to be
        // unique because TutorialInfo finds a stage by its id alone.
        if (!ids.insert(stage.id).second) s.Fail("the id \"" + stage.id + "\" is used twice");
        stages_.push_back(std::move(stage));
    }
}

void TutorialFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    auto* tutorial = scene.CreateNode("SimpleTutorial")->AddComponent<SimpleTutorial>();
    tutorial->onBegin = onBegin_;
    tutorial->onComplete = onComplete_;
    context.Provide(tutorial);
    // A new game begins the lesson; the currencies find out as they load.
    context.Get<CurrencyController>().onNewGame = [tutorial] { tutorial->Begin(); };
    TutorialHand* hand = BuildHand(scene);
    // The hand copes with a null board: it finds no pair then and keeps its picture hidden, while
    // the text can still be shown.
    hand->board = context.Find<ItemPairSource>();
    context.Provide(hand);
    auto* info = scene.CreateNode("TutorialInfo")->AddComponent<TutorialInfo>();
    // Needed before TutorialInfo::Awake runs, as that is where the lookup map is filled from this
    // list.
    info->tutorialStages = stages_;
    BuildInfo(scene, context.Get<ScreenStack>().Root(), info);
    context.Provide(info);
}

void TutorialFeature::RegisterActions(ActionRegistry& registry) {
    registry.Bind<&SimpleTutorial::Begin>("SimpleTutorial.Begin");
    registry.Bind<&SimpleTutorial::Complete>("SimpleTutorial.Complete");
    registry.Bind<&TutorialHand::Show>("TutorialHand.Show");
    registry.Bind<&TutorialHand::Hide>("TutorialHand.Hide");
    registry.Bind<&TutorialInfo::OpenPopup>("TutorialInfo.OpenPopup");
}

}  // namespace yr
