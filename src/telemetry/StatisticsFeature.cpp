/*
 * Builds the statistics screen in code and hangs it on the bottom bar. MakeRows pairs each name
 * with functions that give its figures, and BuildScreen lays the rows out and gives each its two
 * labels. The functions read the currency, statistics and board when they are called, not when the
 * screen is built, so those objects must outlive the screen.
 */
#include "telemetry/StatisticsFeature.h"

#include <set>

#include "board/BestItem.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/lang/Translator.h"
#include "shell/HudBar.h"
#include "shell/ScreenStack.h"
#include "shell/WidgetFactory.h"
#include "telemetry/StatisticsScreen.h"

namespace yr {
namespace {

using namespace widgets;
using Figure = std::function<std::string()>;

constexpr int kDrawerOrder = 90;
constexpr float kFirstRowY = -212.0f;
constexpr float kRowPitch = 31.0f;
constexpr float kRowWidth = 460.0f;
// These are column centres. The name spans -230 to -2, this run -1 to 115 and all time 115 to 231,
// so a width and the centres beside it have to change together.
constexpr float kNameX = -116.0f;
constexpr float kNameWidth = 228.0f;
constexpr float kRunX = 57.0f;
constexpr float kAllX = 173.0f;
constexpr float kColumn = 116.0f;
constexpr float kFont = 17.0f;
constexpr float kHeadingFont = 16.0f;  // two headings side by side at 150 %
constexpr int kTallLines = 3;          // an item's name of several words, and its level

// What the figures read, handed over when the screen is built.
struct Sources {
    const CurrencyController* currency;
    const StatTracker* stats;
    const MergeManager* board;  // none in a scene without a board

    std::string Amount(double value) const { return currency->FormatToString(value); }

    // The function captures a copy of Sources, because the original is a local of Build and is
    // gone by the time a figure is read.
    Figure Stat(const std::string& id) const {
        return [this_ = *this, id] { return this_.Amount(this_.stats->GetStat(id)); };
    }

    // The member pointer picks the field; its value is read anew on each call.
    Figure Currency(double CurrencyController::*field) const {
        return [this_ = *this, field] { return this_.Amount(this_.currency->*field); };
    }

    // Gives the "none" text when no item is found. The index counts from 0 and the level from 1,
    // so index 4 reads "level 5". The texts pointer leads into the screen itself, which keeps it
    // valid as long as the rows are.
    Figure Best(bool thisRun, const StatisticsTexts* texts) const {
        return [board = board, thisRun, texts] {
            const BestItem best = board ? BestItem::Find(*board, thisRun) : BestItem{};
            if (best.index < 0) return texts->none;
            return Tr(texts->item, Tr(best.name), best.index + 1);
        };
    }
};

// The rows in the screen's order: the statistics of the game's own code, each under its name,
// then any further statistic the content keeps, under its id.
std::vector<StatisticsScreen::Row> MakeRows(const StatisticsTexts& t, const Sources& from) {
    using C = CurrencyController;
    auto Currency = [&from](double C::*field) { return from.Currency(field); };
    auto Stat = [&from](const std::string& id) { return from.Stat(id); };
    // A null function marks a column that is not kept, and Refresh then shows the "none" text
    // there. Of these rows only gold earned has a figure for this run.
    std::vector<StatisticsScreen::Row> rows = {
        {t.goldEarned, Currency(&C::totalGold), Currency(&C::totalGoldEver)},
        {t.goldSpent, nullptr, Stat("goldSpent")},
        {t.gemsEarned, nullptr, Stat("gemsEarned")},
        {t.gemsSpent, nullptr, Stat("gemsSpent")},
        {t.merges, nullptr, Stat("merges")},
        {t.upgrades, nullptr, Stat("upgrades")},
        {t.boosts, nullptr, Stat("boosts")},
        {t.superBoosts, nullptr, Stat("superBoosts")},
        {t.luckyBoxes, nullptr, Stat("luckyBox")},
        {t.adsWatched, nullptr, Stat("adsWatched")},
        {t.resets, nullptr,
         [currency = from.currency] { return std::to_string(currency->timesReset); }},
    };
    // Ids that get no row of their own in the loop below. A statistic given a fixed row must be
    // listed here too, or it appears twice. The time played is here because BuildScreen adds its
    // row.
    const std::set<std::string> shown = {
        "gold",   "goldSpent",   "gemsEarned", "gemsSpent",  "merges",   "upgrades",
        "boosts", "superBoosts", "luckyBox",   "adsWatched", "prestige", StatTracker::kTimePlayed};
    for (const std::string& id : from.stats->allIDs)
        if (!shown.count(id)) rows.push_back({id, nullptr, Stat(id)});
    return rows;
}

StatisticsScreen* BuildScreen(Scene& scene, Node* screens, const Sources& from) {
    Node* panel = nullptr;
    auto* screen =
        MakeScreen<StatisticsScreen>(scene, screens, "StatisticsScreen", layout::kPanelSize, panel);
    const StatisticsTexts& t = screen->texts;
    MakeText(scene, "StatisticsTitle", panel, {0.0f, -300.0f}, {400.0f, 56.0f}, t.title, 34.0f);
    MakeText(scene, "StatisticsRunHeading", panel, {kRunX, -248.0f}, {kColumn, 30.0f}, t.thisRun,
             kHeadingFont)
        ->bold = true;
    MakeText(scene, "StatisticsAllHeading", panel, {kAllX, -248.0f}, {kColumn, 30.0f}, t.allTime,
             kHeadingFont)
        ->bold = true;
    screen->rows = MakeRows(t, from);
    // Captures the screen rather than the local reference to its texts, so the texts are looked up
    // when the time is formatted.
    screen->rows.push_back({t.timePlayed, nullptr, [screen, stats = from.stats] {
                                return StatisticsScreen::FormatTime(stats->TimePlayed(),
                                                                    screen->texts);
                            }});
    screen->rows.push_back(
        {t.bestItem, from.Best(true, &screen->texts), from.Best(false, &screen->texts), true});
    // The upper edge of the first row: -212 - 15.5 = -227.5. Larger y lies further down the panel.
    float top = kFirstRowY - kRowPitch / 2;
    for (size_t i = 0; i < screen->rows.size(); ++i) {
        // The labels made below are stored in the row through this reference, so all rows must be
        // in the vector before the loop starts.
        StatisticsScreen::Row& row = screen->rows[i];
        const std::string n = std::to_string(i);
        // Three units of each row's pitch are left as a gap. A plain row is 31 - 3 = 28 high and
        // moves top by 31; a tall one is 3 * 31 - 3 = 90 high and moves it by 93. The 13 rows
        // present without further statistics thus end at 234.5, above the close button centred on
        // 300.
        const float height = static_cast<float>(row.tall ? kTallLines : 1) * kRowPitch - 3.0f;
        const float y = top + height / 2;
        top += height + 3.0f;
        const float font = row.tall ? kFont - 2 : kFont;
        Node* line = MakeNode(scene, "StatisticsRow" + n, panel, {0.0f, y}, {kRowWidth, height});
        if (i % 2 == 0) {
            auto* stripe = line->AddComponent<Image>();
            stripe->color = Color::FromHex(0x000000, 0.18f);
            stripe->cornerRadius = 6.0f;
        }
        MakeText(scene, "StatisticsName" + n, line, {kNameX, 0.0f}, {kNameWidth, height}, row.name,
                 kFont, TextAlign::Left);
        // Both labels start empty; Refresh fills them when the screen opens.
        row.runText =
            MakeText(scene, "StatisticsRun" + n, line, {kRunX, 0.0f}, {kColumn, height}, "", font);
        row.allText =
            MakeText(scene, "StatisticsAll" + n, line, {kAllX, 0.0f}, {kColumn, height}, "", font);
    }
    MakeButton(scene, "StatisticsCloseButton", panel, {0.0f, 300.0f}, {190.0f, 60.0f}, "Close",
               [screen] { screen->Close(); });
    return screen;
}

}  // namespace

void StatisticsFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    // The board is optional and may be null here, which Sources::Best allows for.
    const Sources from{&context.Get<CurrencyController>(), &context.Get<StatTracker>(),
                       context.Find<MergeManager>()};
    StatisticsScreen* screen = BuildScreen(scene, context.Get<ScreenStack>().Root(), from);
    context.Provide(screen);
    if (HudBar* hud = context.Find<HudBar>())
        hud->AddBottomButton(kDrawerOrder, "StatisticsButton", "icon/stats", "Stats", screen);
}

void StatisticsFeature::RegisterActions(ActionRegistry& registry) {
    registry.Bind<&StatisticsScreen::Open>("StatisticsScreen.Open");
    registry.Bind<&StatisticsScreen::Refresh>("StatisticsScreen.Refresh");
}

}  // namespace yr
