/*
 * Reads the rune content, builds the runes' objects and wires them to the board, the bottom bar
 * and the scripts. ReadContent fills templates_ and tierColours_, which Build then copies into the
 * manager and the colour helper, so it has to run first. Build creates the manager before the two
 * screens because both take it, and links the screens to each other once both exist. Finish adds
 * the one link whose target is built later.
 */
#include "progression/RunesFeature.h"

#include "board/BoardSettings.h"
#include "board/CenterToObject.h"
#include "board/DeleteItemScreen.h"
#include "board/MergeManager.h"
#include "board/NextGoalLine.h"
#include "board/SmithyCatalogue.h"
#include "foundation/CurrencyController.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "progression/ColourHelper.h"
#include "progression/RuneKeys.h"
#include "progression/RuneManager.h"
#include "progression/RuneSelectionMenu.h"
#include "progression/SlotMenu.h"
#include "progression/TreatGoal.h"
#include "progression/TreatScreens.h"
#include "shell/HudBar.h"
#include "shell/ScreenStack.h"
#include "shell/TutorialInfo.h"

namespace yr {
namespace {

constexpr const char* kFile = "runes";
constexpr const char* kFileName = "runes.json";
// The order is the tier order: Build assigns the colours by position, so index 2 must be rare.
const char* const kTierKeys[] = {"common", "uncommon", "rare", "epic", "legendary"};

RuneTemplate ReadTemplate(const ContentReader& r) {
    RuneTemplate t;
    const int effect = r.Int("effect");
    // The message spells out the accepted values, so it has to change together with
    // kRuneEffectCount.
    if (effect < 0 || effect >= kRuneEffectCount) r.Fail("\"effect\" must be 0, 1 or 2");
    t.runeEffect = static_cast<RuneEffect>(effect);
    t.name = r.PlayerText("name");
    t.sprite = r.Text("sprite");
    t.descriptionFormat = r.PlayerText("descriptionFormat");
    const auto& magnitudes = r.Array("magnitudes");
    for (const auto& m : magnitudes) {
        if (!m.is_number()) r.Fail("\"magnitudes\" must hold numbers");
        t.effectMagnitudes.push_back(m.get<float>());
    }
    return t;
}

}  // namespace

std::vector<std::string> RunesFeature::StoreKeys() const {
    return {kRuneInventoryKey};
}

void RunesFeature::ReadContent(const Content& content) {
    // Cleared first so that a second read replaces the content rather than adding to it; without
    // the file both lists stay empty.
    templates_.clear();
    tierColours_.clear();
    if (!content.Has(kFile)) return;
    ContentReader root(content.File(kFile), kFileName, "");
    const auto& runes = root.Array("runes");
    // The index goes into the child's path, runes[1] for the second entry, to tell the entries
    // apart.
    for (size_t i = 0; i < runes.size(); ++i)
        templates_.push_back(
            ReadTemplate(root.Child(runes[i], "runes[" + std::to_string(i) + "]")));
    ContentReader colours = root.Child(root.Object("tierColours"), "tierColours");
    for (const char* key : kTierKeys) tierColours_.push_back(ReadColour(colours, key));
}

void RunesFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    Node* node = scene.CreateNode("RuneManager");
    auto* colours = node->AddComponent<ColourHelper>();
    context.Provide(colours);
    // Either all five colours are taken or none; without the content file the list is empty and
    // the helper keeps its own values.
    if (tierColours_.size() == kTierCount) {
        colours->commonColour = tierColours_[0];
        colours->uncommonColour = tierColours_[1];
        colours->rareColour = tierColours_[2];
        colours->epicColour = tierColours_[3];
        colours->legendaryColour = tierColours_[4];
    }
    MergeManager& board = context.Get<MergeManager>();
    CurrencyController& currency = context.Get<CurrencyController>();
    auto* runes = node->AddComponent<RuneManager>(context.Get<Store>(), currency, board, *colours);
    runes->allRunes = templates_;
    context.Provide(runes);

    Node* screens = context.Get<ScreenStack>().Root();
    RuneSelectionMenu* treats = BuildTreatScreen(scene, screens, *runes, board);
    context.Provide(treats);
    treats_ = treats;
    SlotMenu* menu = BuildSlotMenu(scene, screens, treats, board, currency, *runes);
    context.Provide(menu);
    // The slot menu is handed the treat screen when it is built, so the way back can only be set
    // now. The manager gets the menu too, to redraw it when its slot changes.
    treats->slotMenu = menu;
    runes->slotMenu = menu;
    if (HudBar* hud = context.Find<HudBar>())
        hud->AddBottomButton(40, "TreatsButton", "icon/rune", "Treats", treats, Key::T);
    auto* goal = node->AddComponent<TreatGoal>(*runes, board, currency);
    if (NextGoalLine* line = context.Find<NextGoalLine>()) line->AddSource(goal);
    PlugInto(board.Hooks().runes, runes, board);
    PlugInto(board.Hooks().slotMenu, menu, board);
    if (DeleteItemScreen* deleteScreen = board.View().deleteScreen) {
        menu->deleteItemScreen = deleteScreen;
        deleteScreen->slotMenu = menu;
    }
}

// "Get more" opens the tutorial's pop-up on treats, built after the treats.
void RunesFeature::Finish(BuildContext& context) {
    // Find may come back with nothing, in which case ShowMore does nothing.
    if (treats_) treats_->info = context.Find<TutorialInfo>();
}

namespace {

// Both ends of a range are included, hence the minus 1 on the counts: five tiers give 0 to 4.
constexpr ArgRange kEffect{0, kRuneEffectCount - 1};
constexpr ArgRange kTier{0, kTierCount - 1};
constexpr ArgRange kSlot{0, BoardSettings::kMaxSlots - 1};
// A slot at level n has the positions 0 to n open, so the highest position equals the highest
// level and no 1 is subtracted.
constexpr ArgRange kPosition{0, CenterToObject::kMaxSlotLevel};

}  // namespace

void RunesFeature::RegisterActions(ActionRegistry& registry) {
    using R = RuneManager;
    registry.Bind<&R::CraftRune>("RuneManager.CraftRune", {kEffect, kTier});
    registry.Bind<&R::EquipRuneAt>("RuneManager.EquipRune", {kSlot, kEffect, kTier, kPosition});
    registry.Bind<&R::RemoveRuneAt>("RuneManager.RemoveRune", {kSlot, kPosition});
    registry.Bind<&R::Save>("RuneManager.Save");
    using S = SlotMenu;
    // Open is overloaded, so the cast picks the version taking a slot index; the other one wants a
    // slot pointer.
    registry.Bind<static_cast<void (S::*)(int)>(&S::Open)>("SlotMenu.Open", {kSlot});
    registry.Bind<&S::OpenUpgradeMenu>("SlotMenu.OpenUpgradeMenu");
    registry.Bind<&S::UpgradeSlot>("SlotMenu.UpgradeSlot");
    registry.Bind<&S::DeleteItem>("SlotMenu.DeleteItem");
    registry.Bind<&S::SelectRune>("SlotMenu.SelectRune", {kPosition});
    using T = RuneSelectionMenu;
    registry.Bind<static_cast<void (T::*)()>(&T::Open), T>("RuneSelectionMenu.Open");
    registry.Bind<&T::SelectRune>("RuneSelectionMenu.SelectRune", {kEffect, kTier});
    registry.Bind<&T::Craft>("RuneSelectionMenu.Craft");
    registry.Bind<&T::Assign>("RuneSelectionMenu.Assign");
    registry.Bind<&T::EquipNone>("RuneSelectionMenu.EquipNone");
}

}  // namespace yr
