/*
 * Builds the scene nodes for the trusted-time mark, the statistics, the currencies and two shared
 * services, and declares the store keys and bound actions that go with them. Build passes each
 * component to the context with Provide, and its order matters: the time mark first, then the
 * statistics, which the currency controller receives by reference. The top-bar counters come after
 * the controller, because their labels and burst callbacks are assigned to its fields.
 * RegisterActions exposes currency and statistic methods by name, with ranges for amounts.
 */
#include <set>

#include "foundation/FoundationFeature.h"

#include "foundation/Adverts.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "foundation/FoundationKeys.h"
#include "foundation/Layout.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "foundation/TrustedTimeMark.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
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
    if (!content.Has("stats")) return StatTracker::DefaultIds();
    ContentReader reader(content.File("stats"), "stats.json", "allIDs");
    std::vector<std::string> ids;
    std::set<std::string> seen;
    for (const auto& id : reader.Array("allIDs")) {
        if (!id.is_string()) reader.Fail("every id must be a text");
        // The set finds repeats while the vector keeps the ids in file order. The second member of
        // insert's result is false when the id is already there, so "a", "b", "a" fails at the
        // third.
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
    emitter = node->AddComponent<ParticleEmitter>();
    emitter->color = burst;
    Node* iconNode = scene.CreateNode(name + "Icon", node);
    // Half the counter plus half the icon: -85 - 20 = -105. With both boxes centred on their
    // positions, the icon's right edge meets the counter's left edge, and a change to either size
    // moves the icon with it.
    iconNode->position = {-kCounterSize.x / 2 - kCounterIconSize.x / 2, 0.0f};
    iconNode->size = kCounterIconSize;
    iconNode->AddComponent<Image>()->sprite = icon;
    return label;
}

}  // namespace

void FoundationFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    const Content& content = context.GetContent();
    Store& store = context.Get<Store>();
    // First: the trusted clock takes the save's mark before anything reads it.
    context.Provide(scene.CreateNode("TrustedTimeMark")->AddComponent<TrustedTimeMark>(store));
    Node* statsNode = scene.CreateNode("StatTracker");
    auto* stats = statsNode->AddComponent<StatTracker>(store, StatIds(content));
    context.Provide(stats);

    Node* currencyNode = scene.CreateNode("CurrencyController");
    auto* currency = currencyNode->AddComponent<CurrencyController>(store, *stats);
    context.Provide(currency);
    // MakeCounter fills these, so the callbacks below must be made after both calls; a capture
    // taken earlier would copy the null pointer.
    ParticleEmitter* goldBurst = nullptr;
    ParticleEmitter* gemBurst = nullptr;
    currency->goldText = MakeCounter(scene, "GoldCounter", layout::kGoldCounter, "icon_gold",
                                     Color::FromHex(0xFFD46A), goldBurst);
    currency->gemsText = MakeCounter(scene, "GemCounter", layout::kGemCounter, "icon_gem",
                                     Color::FromHex(0x7FD8FF), gemBurst);
    // Captured by value: goldBurst is a local that ends with Build, while the callback stays on
    // the controller. The emitter itself has to live as long as the callback can run.
    currency->onAddGoldSpecial = [goldBurst] { goldBurst->Play(); };
    currency->onAddGemsSpecial = [gemBurst] { gemBurst->Play(); };

    // The services of later subsystems that earlier ones use: they plug in when built.
    Node* services = scene.CreateNode("Services");
    context.Provide(services->AddComponent<Analytics>());
    context.Provide(services->AddComponent<Adverts>());
}

std::vector<std::string> FoundationFeature::StoreKeys() const {
    // The statistics key is the prefix pattern "stat*", so ids added to the content list need no
    // new entry here.
    return {foundation_keys::kCurrencyRecord, foundation_keys::kStatistics,
            foundation_keys::kTrustedMark};
}

namespace {

// Amounts and statistics of either sign up to where a sum of two stays finite.
constexpr ArgRange kAmount{-1e300, 1e300};
constexpr ArgRange kCurrency{0, 2};

}  // namespace

void FoundationFeature::RegisterActions(ActionRegistry& registry) {
    using Args = const std::vector<ActionArg>&;
    registry.Bind<&CurrencyController::AddCurrency>("CurrencyController.AddCurrency",
                                                    {kCurrency, kAmount});
    // Bound amounts keep their fractions, unlike the whole-number AddGold of the code.
    registry.Register<CurrencyController>("CurrencyController.AddGold", {ArgKind::Number},
                                          [](CurrencyController& c, Args a) {
                                              // Reads the argument as a double, which relies on
                                              // the ArgKind::Number declared above; the two must
                                              // change together.
                                              c.AddCurrency(Currency::Gold, std::get<double>(a[0]));
                                          },
                                          {kAmount});
    registry.Register<CurrencyController>("CurrencyController.AddGems", {ArgKind::Number},
                                          [](CurrencyController& c, Args a) {
                                              c.AddCurrency(Currency::Gems, std::get<double>(a[0]));
                                          },
                                          {kAmount});
    registry.Bind<&CurrencyController::AddGoldWithEffect>("CurrencyController.AddGoldWithEffect",
                                                          {kAmount});
    // The registered name is AddGemsWithEffect though the method is AddGemsEffect. The string is
    // the action's name, so renaming the method must leave it as it is.
    registry.Bind<&CurrencyController::AddGemsEffect>("CurrencyController.AddGemsWithEffect",
                                                      {kAmount});
    registry.Bind<&CurrencyController::ResetCurrency>("CurrencyController.ResetCurrency");
    registry.Bind<&CurrencyController::SaveCurrentCurrency>(
        "CurrencyController.SaveCurrentCurrency");
    registry.Bind<&StatTracker::IncrementStat>("StatTracker.IncrementStat", {kAmount});
    registry.Bind<&StatTracker::SetStat>("StatTracker.SetStat", {kAmount});
}

}  // namespace yr
