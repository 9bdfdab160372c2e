/*
 * Builds the nodes for the statistics and the currencies, and registers the named actions that
 * reach them. BuildFoundation gives the currency controller its two counter labels and the
 * callbacks that play their bursts. The registered actions keep no pointer to either component:
 * they ask for the current instance on each call and do nothing while there is none, so
 * registering does not depend on the scene being built.
 */
#include <set>

#include "app/Builders.h"
#include "app/Layout.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "platform/ActionRegistry.h"
#include "platform/Content.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ParticleEmitter.h"
#include "platform/Scene.h"

namespace yr {

namespace {

constexpr Vec2 kCounterSize{170.0f, 48.0f};
constexpr Vec2 kCounterIconSize{40.0f, 40.0f};
constexpr float kCounterZ = 5.0f;

// The ids kept by the statistics: the content's list, or the game's own ids without one.
std::vector<std::string> StatIds(const Content& content) {
    // A missing file is not an error and selects the built-in ids, while a file that exists is
    // checked entry by entry.
    if (!content.Has("stats")) return StatTracker::DefaultIds();
    ContentReader reader(content.File("stats"), "stats.json", "allIDs");
    std::vector<std::string> ids;
    // Serves only to find duplicates; the vector keeps the ids in the order of the file.
    std::set<std::string> seen;
    for (const auto& id : reader.Array("allIDs")) {
        // Tested before the get below, which would throw the JSON library's own error on a number
        // or an object without naming the rule.
        if (!id.is_string()) reader.Fail("every id must be a text");
        if (!seen.insert(id.get<std::string>()).second)
            reader.Fail("\"" + id.get<std::string>() + "\" is listed twice");
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

// A counter of the top bar: the amount as text, an icon to its left, a burst for the effect.
Label* MakeCounter(Scene& scene, const std::string& name, Vec2 at, const std::string& icon,
                   Color burst, ParticleEmitter*& emitter) {
    Node* node = scene.CreateNode(name);
    node->position = at;
    node->size = kCounterSize;
    node->z = kCounterZ;
    auto* label = node->AddComponent<Label>();
    label->fontSize = 30.0f;
    label->bold = true;
    // Handed back through the reference parameter, since the return value is already taken by the
    // label.
    emitter = node->AddComponent<ParticleEmitter>();
    emitter->color = burst;
    Node* iconNode = scene.CreateNode(name + "Icon", node);
    // Half of each width: -85 - 20 = -105, which puts the icon's right edge against the counter's
    // left edge.
    iconNode->position = {-kCounterSize.x / 2 - kCounterIconSize.x / 2, 0.0f};
    iconNode->size = kCounterIconSize;
    iconNode->AddComponent<Image>()->sprite = icon;
    return label;
}

// May be null, so callers test the result before use.
CurrencyController* Currencies() {
    return CurrencyController::Instance();
}

// Neither the index nor the type is tested gently here: std::get throws on another type, and the
// index is not checked at all. The kinds given at registration must therefore cover each index
// read.
double Number(const std::vector<ActionArg>& args, size_t i) {
    return std::get<double>(args[i]);
}

}  // namespace

// Builds the currencies and statistics.
void BuildFoundation(Scene& scene, const Content& content) {
    Node* statsNode = scene.CreateNode("StatTracker");
    statsNode->AddComponent<StatTracker>(StatIds(content));

    Node* currencyNode = scene.CreateNode("CurrencyController");
    auto* currency = currencyNode->AddComponent<CurrencyController>();
    ParticleEmitter* goldBurst = nullptr;
    ParticleEmitter* gemBurst = nullptr;
    currency->goldText = MakeCounter(scene, "GoldCounter", layout::kGoldCounter, "icon_gold",
                                     Color::FromHex(0xFFD46A), goldBurst);
    currency->gemsText = MakeCounter(scene, "GemCounter", layout::kGemCounter, "icon_gem",
                                     Color::FromHex(0x7FD8FF), gemBurst);
    // The pointer is captured by value because the local variable ends with this function; the
    // emitter itself belongs to its node and must still exist when the callback runs.
    currency->onAddGoldSpecial = [goldBurst] { goldBurst->Play(); };
    currency->onAddGemsSpecial = [gemBurst] { gemBurst->Play(); };
}

void RegisterFoundationActions() {
    auto& registry = ActionRegistry::Global();
    using K = ArgKind;
    using Args = const std::vector<ActionArg>&;
    // Wraps a call taking the controller into an action taking only arguments. The lookup happens
    // when the action runs, not when it is registered.
    auto withCurrency = [](auto call) {
        return [call](Args args) {
            if (auto* c = Currencies()) call(*c, args);
        };
    };
    registry.Register("CurrencyController.AddCurrency", {K::Number, K::Number},
                      withCurrency([](CurrencyController& c, Args a) {
                          // Action numbers are doubles; the cast to int drops a fraction before
                          // the enum is chosen, so 1.9 selects the value 1.
                          c.AddCurrency(static_cast<Currency>(static_cast<int>(Number(a, 0))),
                                        Number(a, 1));
                      }));
    registry.Register("CurrencyController.AddGold", {K::Number},
                      withCurrency([](CurrencyController& c, Args a) {
                          c.AddCurrency(Currency::Gold, Number(a, 0));
                      }));
    registry.Register("CurrencyController.AddGems", {K::Number},
                      withCurrency([](CurrencyController& c, Args a) {
                          c.AddCurrency(Currency::Gems, Number(a, 0));
                      }));
    registry.Register(
        "CurrencyController.AddGoldWithEffect", {K::Number},
        withCurrency([](CurrencyController& c, Args a) { c.AddGoldWithEffect(Number(a, 0)); }));
    registry.Register(
        "CurrencyController.AddGemsWithEffect", {K::Number},
        withCurrency([](CurrencyController& c, Args a) { c.AddGemsEffect(Number(a, 0)); }));
    registry.Register("CurrencyController.ResetCurrency", {},
                      withCurrency([](CurrencyController& c, Args) { c.ResetCurrency(); }));
    registry.Register("CurrencyController.SaveCurrentCurrency", {},
                      withCurrency([](CurrencyController& c, Args) { c.SaveCurrentCurrency(); }));
    // The statistics actions do their own null test, as withCurrency looks up only the currency
    // controller.
    registry.Register("StatTracker.IncrementStat", {K::Text, K::Number}, [](Args a) {
        if (auto* s = StatTracker::Instance())
            s->IncrementStat(std::get<std::string>(a[0]), Number(a, 1));
    });
    registry.Register("StatTracker.SetStat", {K::Text, K::Number}, [](Args a) {
        if (auto* s = StatTracker::Instance())
            s->SetStat(std::get<std::string>(a[0]), Number(a, 1));
    });
}

}  // namespace yr
