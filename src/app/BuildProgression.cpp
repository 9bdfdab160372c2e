/*
 * Builds the upgrades, the smithies screen and the time-away handler, and registers the actions
 * that drive them and the board. Optional content adjusts the row texts and the away settings;
 * whatever it leaves out keeps the defaults in code. A board is looked up first, because it hosts
 * the upgrade controller, supplies the longest spawn time and receives a pointer to the away
 * screen. The actions find their targets only when they run, and do nothing if the target is
 * absent.
 */
#include "app/Builders.h"
#include "app/WidgetFactory.h"
#include "app/Layout.h"
#include "app/ProgressionScreens.h"
#include "board/MergeManager.h"
#include "board/ShopsScreen.h"
#include "platform/ActionRegistry.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "progression/TimeSinceAwayHandler.h"
#include "progression/UpgradeController.h"
#include "progression/UpgradeScreen.h"

namespace yr {

namespace {

constexpr const char* kFile = "progression";

// A missing file, a document that is not an object and a missing key all give the same empty
// object, so readers need no special case. It is static because a reference is returned, which
// must stay valid after the call; otherwise the reference points into the content.
const nlohmann::json& Section(const Content& content, const std::string& key) {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    if (!content.Has(kFile)) return kEmpty;
    const auto& doc = content.File(kFile);
    return doc.is_object() && doc.contains(key) ? doc[key] : kEmpty;
}

// What each row of the upgrade screen is called and how it describes its effect. The speed
// row starts from the board's own longest spawn time.
std::vector<UpgradeRowText> DefaultRows(float maxSpawnTime) {
    // The order matters: ReadRows matches content entries to these rows by position, so entry 1
    // changes Speed whatever its title says.
    return {
        {"Forge", "Spawns level {0}", 1.0, 1.0},
        {"Speed", "{0:0.0}s per spawn", maxSpawnTime, -0.1},
        {"Gem chance", "{0:0.##}% per merge", 0.0, 0.25},
        {"Double spawn", "{0:0.##}% chance", 0.0, 0.25},
        {"Level boost", "{0:0.#}% one level up", 0.0, 0.1},
    };
}

std::vector<UpgradeRowText> ReadRows(const Content& content, float maxSpawnTime) {
    std::vector<UpgradeRowText> rows = DefaultRows(maxSpawnTime);
    const auto& list = Section(content, "upgradeRows");
    // The empty object for a missing section also ends here, leaving the defaults untouched.
    if (!list.is_array()) return rows;
    ContentReader root(Section(content, "upgradeRows"), "progression.json", "upgradeRows");
    // Stops at the shorter list: two entries change Forge and Speed and leave the other three,
    // while a sixth entry is ignored.
    for (size_t i = 0; i < list.size() && i < rows.size(); ++i) {
        ContentReader r = root.Child(list[i], std::to_string(i));
        // The present value serves as the fallback, so an entry may give just the fields it
        // changes.
        rows[i].title = r.Text("title", rows[i].title);
        rows[i].descriptionFormat = r.Text("descriptionFormat", rows[i].descriptionFormat);
        rows[i].baseValue = r.Number("baseValue", rows[i].baseValue);
        rows[i].multiplier = r.Number("multiplier", rows[i].multiplier);
    }
    return rows;
}

void ReadAway(const Content& content, TimeSinceAwayHandler* away) {
    ContentReader r(Section(content, "away"), "progression.json", "away");
    // The handler's own values are the fallbacks here too. A delay of 0 is accepted; only a
    // negative one is refused.
    away->openDelay = static_cast<float>(r.Number("openDelay", away->openDelay));
    if (away->openDelay < 0) r.Fail("\"openDelay\" must not be negative");
    away->adReadyText = r.Text("adReadyText", away->adReadyText);
    away->adWatchedText = r.Text("adWatchedText", away->adWatchedText);
    away->adUnavailableText = r.Text("adUnavailableText", away->adUnavailableText);
}

}  // namespace

// Builds the upgrades, smithies and time away.
void BuildProgression(Scene& scene, const Content& content) {
    // May be null: the screens are still built then, and the upgrade controller gets a node of its
    // own.
    MergeManager* board = scene.FindObjectOfType<MergeManager>();
    // The upgrades live on the board's object, which finds them there.
    Node* upgradesNode = board ? board->GetNode() : scene.CreateNode("UpgradeController");
    auto* upgrades = upgradesNode->AddComponent<UpgradeController>();
    // The direct link is set before the screens are built from the same controller.
    if (board) board->upgradeController = upgrades;
    Node* screens = widgets::ScreensRoot(scene);
    // The Speed row starts from the board's spawn time, or from 5 seconds without a board, unless
    // content overrides it.
    BuildUpgradeScreen(scene, screens, upgrades,
                       ReadRows(content, board ? board->maxSpawnTime : 5.0f));
    BuildShopsScreen(scene, screens, board);

    auto* away = scene.CreateNode("TimeSinceAwayHandler")->AddComponent<TimeSinceAwayHandler>();
    ReadAway(content, away);
    UIScreen* awayScreen = BuildAwayScreen(scene, screens, away);
    // The screen can be handed over only now, since building it needs the handler, which has its
    // settings read first.
    if (board) board->timeSinceAwayScreen = awayScreen;
}

void RegisterProgressionActions() {
    auto& registry = ActionRegistry::Global();
    using K = ArgKind;
    using Args = const std::vector<ActionArg>&;
    // Drops the fraction, so 2.9 becomes 2. It expects the argument to be registered as a number,
    // as std::get throws on another type.
    auto integer = [](Args a, size_t i) { return static_cast<int>(std::get<double>(a[i])); };

    // Makes an action from a member function without arguments. Only the member pointer is
    // captured, so an action registered once works with whichever controller exists when it runs.
    auto upgrades = [](void (UpgradeController::*operation)()) {
        return [operation](Args) {
            if (auto* u = UpgradeController::Instance()) (u->*operation)();
        };
    };
    registry.Register("UpgradeController.BuyForge", {}, upgrades(&UpgradeController::BuyForge));
    registry.Register("UpgradeController.BuySpeed", {}, upgrades(&UpgradeController::BuySpeed));
    registry.Register("UpgradeController.BuyGemChance", {},
                      upgrades(&UpgradeController::BuyGemChance));
    registry.Register("UpgradeController.BuyDouble", {}, upgrades(&UpgradeController::BuyDouble));
    registry.Register("UpgradeController.BuyLevelBoost", {},
                      upgrades(&UpgradeController::BuyLevelBoost));
    registry.Register("UpgradeController.SetupScreen", {},
                      upgrades(&UpgradeController::SetupScreen));
    registry.Register("UpgradeController.SelectStandard", {},
                      upgrades(&UpgradeController::SelectStandard));
    registry.Register("UpgradeController.SelectEpic", {}, upgrades(&UpgradeController::SelectEpic));
    registry.Register("UpgradeController.ResetUpgrades", {},
                      upgrades(&UpgradeController::ResetUpgrades));

    auto away = [](void (TimeSinceAwayHandler::*operation)()) {
        return [operation](Args) {
            if (auto* h = TimeSinceAwayHandler::Instance()) (h->*operation)();
        };
    };
    registry.Register("TimeSinceAwayHandler.DoubleUp", {}, away(&TimeSinceAwayHandler::DoubleUp));
    registry.Register("TimeSinceAwayHandler.Collect", {}, away(&TimeSinceAwayHandler::Collect));
    // Registered by hand because the helper above takes only operations without arguments; the
    // number is passed on as a double, fraction included.
    registry.Register("TimeSinceAwayHandler.OpenMenu", {K::Number}, [](Args a) {
        if (auto* h = TimeSinceAwayHandler::Instance()) h->OpenMenu(std::get<double>(a[0]));
    });

    // The smithies screen is found by searching the current scene on each call. No scene and no
    // such screen both give null, which each action below tests.
    auto shops = [] {
        Scene* scene = Scene::Current();
        return scene ? scene->FindObjectOfType<ShopsScreen>() : nullptr;
    };
    registry.Register("ShopsScreen.OpenOnCurrent", {}, [shops](Args) {
        if (auto* s = shops()) s->OpenOnCurrent();
    });
    // Both helpers are captured by value, as these actions run after this function has returned.
    registry.Register("ShopsScreen.Setup", {K::Number}, [shops, integer](Args a) {
        if (auto* s = shops()) s->Setup(integer(a, 0));
    });
    registry.Register("ShopsScreen.Unlock", {}, [shops](Args) {
        if (auto* s = shops()) s->Unlock();
    });
    registry.Register("ShopsScreen.EnterShop", {}, [shops](Args) {
        if (auto* s = shops()) s->EnterShop();
    });

    // These act on the board itself rather than through the smithies screen, so they work without
    // that screen.
    registry.Register("MergeManager.UnlockShop", {K::Number}, [integer](Args a) {
        if (auto* m = MergeManager::Instance()) m->UnlockShop(integer(a, 0));
    });
    registry.Register("MergeManager.Transition", {K::Number}, [integer](Args a) {
        if (auto* m = MergeManager::Instance()) m->Transition(integer(a, 0));
    });
    registry.Register("MergeManager.ResetShop", {}, [](Args) {
        if (auto* m = MergeManager::Instance()) m->ResetShop();
    });
}

}  // namespace yr
