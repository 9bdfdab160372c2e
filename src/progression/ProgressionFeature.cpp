/*
 * Wires the upgrades, the smithies screen and the time-away screen into the board, the HUD and the
 * screen stack, with texts and numbers from the progression content laid over built-in defaults.
 * Build creates each controller before the screen whose buttons call it, and provides the shared
 * objects through the context. Finish completes a link that Build can only prepare: both hold the
 * same pointer cell, which the upgrade screen's information button reads when pressed. The other
 * methods hand over the store keys and bind action names to methods of the controllers, the shops
 * screen and the board.
 */
#include "progression/ProgressionFeature.h"

#include "progression/ProgressionKeys.h"

#include "board/MergeManager.h"
#include "board/NextGoalLine.h"
#include "board/SmithyCatalogue.h"
#include "board/UnlockCelebration.h"
#include "foundation/Adverts.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "platform/lang/Translator.h"
#include "progression/ProgressionScreens.h"
#include "progression/ShopsScreen.h"
#include "progression/TimeSinceAwayHandler.h"
#include "progression/UpgradeController.h"
#include "progression/UpgradeGoal.h"
#include "progression/UpgradeScreen.h"
#include "shell/HudBar.h"
#include "shell/ScreenStack.h"
#include "shell/TutorialInfo.h"

namespace yr {

namespace {

constexpr const char* kFile = "progression";

// A missing file, a document that is not an object and a missing key all give the same empty
// object. It is static, so the returned reference stays valid after the call.
const nlohmann::json& Section(const Content& content, const std::string& key) {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    if (!content.Has(kFile)) return kEmpty;
    const auto& doc = content.File(kFile);
    return doc.is_object() && doc.contains(key) ? doc[key] : kEmpty;
}

// What each row of the upgrade screen is called and how it describes its effect. The speed
// row starts from the board's own longest spawn time.
std::vector<UpgradeRowText> DefaultRows(float maxSpawnTime) {
    return {
        {TrMark("Forge"), TrMark("Spawns level {0}"), 1.0, 1.0},
        {TrMark("Speed"), TrMark("{0:0.0}s per spawn"), maxSpawnTime, -0.1},
        {TrMark("Gem chance"), TrMark("{0:0.##}% per merge"), 0.0, 0.25},
        {TrMark("Double spawn"), TrMark("{0:0.##}% chance"), 0.0, 0.25},
        {TrMark("Level boost"), TrMark("{0:0.#}% one level up"), 0.0, 0.1},
    };
}

// Content overrides the defaults by position and can neither add nor remove rows. A list of two
// entries changes rows 0 and 1 and leaves 2 to 4 as they were, so the result has five rows
// whatever the content holds.
std::vector<UpgradeRowText> ReadRows(const Content& content, float maxSpawnTime) {
    std::vector<UpgradeRowText> rows = DefaultRows(maxSpawnTime);
    const auto& list = Section(content, "upgradeRows");
    // An absent section arrives here as an empty object, which is not an array, so the defaults
    // stand.
    if (!list.is_array()) return rows;
    ContentReader root(Section(content, "upgradeRows"), "progression.json", "upgradeRows");
    for (size_t i = 0; i < list.size() && i < rows.size(); ++i) {
        ContentReader r = root.Child(list[i], std::to_string(i));
        rows[i].title = r.PlayerText("title", rows[i].title);
        rows[i].descriptionFormat = r.PlayerText("descriptionFormat", rows[i].descriptionFormat);
        rows[i].baseValue = r.Number("baseValue", rows[i].baseValue);
        rows[i].multiplier = r.Number("multiplier", rows[i].multiplier);
    }
    return rows;
}

void ReadAway(const Content& content, TimeSinceAwayHandler* away) {
    ContentReader r(Section(content, "away"), "progression.json", "away");
    // The handler's current value is passed as the fallback, so its own default holds unless the
    // content sets another. The texts below work the same way.
    away->openDelay = static_cast<float>(r.Number("openDelay", away->openDelay));
    // Zero is accepted; only a delay below it is reported.
    if (away->openDelay < 0) r.Fail("\"openDelay\" must not be negative");
    away->adReadyText = r.PlayerText("adReadyText", away->adReadyText);
    away->adWatchedText = r.PlayerText("adWatchedText", away->adWatchedText);
    away->adUnavailableText = r.PlayerText("adUnavailableText", away->adUnavailableText);
}

}  // namespace

void ProgressionFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    const Content& content = context.GetContent();
    MergeManager& board = context.Get<MergeManager>();
    CurrencyController& currency = context.Get<CurrencyController>();
    // The upgrades live on the board's object.
    auto* upgrades = board.GetNode()->AddComponent<UpgradeController>(
        board, currency, context.Get<StatTracker>(), context.Get<Store>());
    PlugInto(board.Hooks().upgrades, upgrades, board);
    context.Provide(upgrades);
    Node* screens = context.Get<ScreenStack>().Root();
    // The cell must exist before the upgrade screen is built, because the button's callback copies
    // this shared pointer. Replacing the cell later, instead of writing into it, would leave the
    // button looking at the old one.
    info_ = std::make_shared<TutorialInfo*>(nullptr);
    // Read once and used twice, so the goal line names an upgrade with the same title as its row
    // on the screen.
    const std::vector<UpgradeRowText> rows = ReadRows(content, board.Spawning().MaxSpawnTime());
    UpgradeScreen* upgradeScreen = BuildUpgradeScreen(scene, screens, upgrades, rows, info_);
    auto* goal = board.GetNode()->AddComponent<UpgradeGoal>(*upgrades, currency);
    // Bounded by both sizes, since the rows and the goal's titles are declared apart from each
    // other.
    for (size_t i = 0; i < rows.size() && i < goal->titles.size(); ++i)
        goal->titles[i] = rows[i].title;
    // Objects fetched with Find are optional and tested for null; the board works without a goal
    // line, and below without a HUD.
    if (NextGoalLine* line = context.Find<NextGoalLine>()) line->AddSource(goal);
    ShopsScreen* shopsScreen =
        BuildShopsScreen(scene, screens, board, currency, context.Find<UnlockCelebration>());
    context.Provide(shopsScreen);
    if (HudBar* hud = context.Find<HudBar>()) {
        hud->AddBottomButton(0, "UpgradesButton", "icon/upgrade", "Upgrades", upgradeScreen,
                             Key::U);
        hud->AddBottomButton(10, "ShopsButton", "icon/shops", "Smithies", shopsScreen, Key::S);
    }

    auto* away = scene.CreateNode("TimeSinceAwayHandler")
                     ->AddComponent<TimeSinceAwayHandler>(currency, context.Get<Adverts>(),
                                                          context.Get<Analytics>());
    // The settings are applied before the handler is plugged into the board's hook.
    ReadAway(content, away);
    BuildAwayScreen(scene, screens, away, board);
    PlugInto(board.Hooks().away, away, board);
    context.Provide(away);
}

// The tutorial's pop-ups are built after the progression.
void ProgressionFeature::Finish(BuildContext& context) {
    // The cell is empty if Build has not run. If no tutorial was provided, null is stored and the
    // information button does nothing.
    if (info_) *info_ = context.Find<TutorialInfo>();
}

std::vector<std::string> ProgressionFeature::StoreKeys() const {
    return {std::begin(progression_keys::kOlderKeys), std::end(progression_keys::kOlderKeys)};
}

// Each suffix is appended to a smithy's id, so a smithy with the id "a" would own "aUpgrade0" to
// "aUpgrade4".
std::vector<std::string> ProgressionFeature::SmithyKeySuffixes() const {
    return {std::begin(progression_keys::kUpgradeSuffixes),
            std::end(progression_keys::kUpgradeSuffixes)};
}

namespace {

// Large but finite: twice this amount, 2e300, still lies below the largest double, about 1.8e308.
constexpr double kMostGold = 1e300;
// Both ends belong to the range, so the last valid index is one less than the number of smithies.
constexpr ArgRange kSmithy{0, SmithyCatalogue::kMaxSmithies - 1};

}  // namespace

// The braces after a name give one range per argument, in the order of the method's parameters.
void ProgressionFeature::RegisterActions(ActionRegistry& registry) {
    using U = UpgradeController;
    registry.Bind<&U::BuyForge>("UpgradeController.BuyForge");
    registry.Bind<&U::BuySpeed>("UpgradeController.BuySpeed");
    registry.Bind<&U::BuyGemChance>("UpgradeController.BuyGemChance");
    registry.Bind<&U::BuyDouble>("UpgradeController.BuyDouble");
    registry.Bind<&U::BuyLevelBoost>("UpgradeController.BuyLevelBoost");
    // An upgrade 0 (forge) to 4 (level boost); a count of levels, 0 for as many as affordable.
    registry.Bind<&U::BuyBatchOf>("UpgradeController.BuyBatch",
                                  {{0, 4}, {0, SmithyCatalogue::kMaxLineItems}});
    registry.Bind<&U::SelectBatch>("UpgradeController.SelectBatch", {{0, 10}});
    registry.Bind<&U::SetupScreen>("UpgradeController.SetupScreen");
    registry.Bind<&U::SelectStandard>("UpgradeController.SelectStandard");
    registry.Bind<&U::SelectEpic>("UpgradeController.SelectEpic");
    registry.Bind<&U::ResetUpgrades>("UpgradeController.ResetUpgrades");

    registry.Bind<&TimeSinceAwayHandler::DoubleUp>("TimeSinceAwayHandler.DoubleUp");
    registry.Bind<&TimeSinceAwayHandler::Collect>("TimeSinceAwayHandler.Collect");
    registry.Bind<&TimeSinceAwayHandler::OpenMenu>("TimeSinceAwayHandler.OpenMenu",
                                                   {{0, kMostGold}});

    registry.Bind<&ShopsScreen::OpenOnCurrent>("ShopsScreen.OpenOnCurrent");
    registry.Bind<&ShopsScreen::Setup>("ShopsScreen.Setup", {kSmithy});
    registry.Bind<&ShopsScreen::Unlock>("ShopsScreen.Unlock");
    registry.Bind<&ShopsScreen::EnterShop>("ShopsScreen.EnterShop");

    // These bind the board's own methods directly, without passing through the shops screen.
    registry.Bind<&MergeManager::UnlockShop>("MergeManager.UnlockShop", {kSmithy});
    registry.Bind<&MergeManager::Transition>("MergeManager.Transition", {kSmithy});
    registry.Bind<&MergeManager::ResetShop>("MergeManager.ResetShop");
}

}  // namespace yr
