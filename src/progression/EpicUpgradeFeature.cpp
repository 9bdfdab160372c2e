/*
 * Turns the epic upgrade records of the content into a controller and its screens. ReadContent
 * checks the records and keeps them in upgrades_; Build copies them into a new controller,
 * provides it to the context and has the tab and pop-up built around it. Content therefore has to
 * be read before Build, or the tab gets no tiles.
 */
#include "progression/EpicUpgradeFeature.h"

#include <set>

#include "board/MergeManager.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "progression/EpicUpgradeController.h"
#include "progression/EpicUpgradeScreens.h"
#include "progression/UpgradeController.h"
#include "shell/ScreenStack.h"

namespace yr {

void EpicUpgradeFeature::ReadContent(const Content& content) {
    // Cleared before the check below, so a reading without the epic file leaves no records from an
    // earlier one.
    upgrades_.clear();
    if (!content.Has("epic")) return;
    ContentReader root(content.File("epic"), "epic.json", "epicUpgrades");
    const auto& list = root.Array("epicUpgrades");
    std::set<std::string> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        ContentReader r = root.Child(list[i], std::to_string(i));
        EpicUpgrade u;
        u.id = r.Text("id");
        // Ids must be unique because the controller looks records up by id and could reach only
        // the first of two.
        if (!ids.insert(u.id).second) r.Fail("the id \"" + u.id + "\" is used twice");
        u.title = r.PlayerText("title");
        u.icon = r.Text("icon", "icon/upgrade");
        u.gemCost = r.Number("gemCost");
        // Written as a negated comparison so that NaN fails too; zero is allowed. A negative cost
        // would add gems on purchase.
        if (!(u.gemCost >= 0)) r.Fail("\"gemCost\" must not be negative");
        u.description = r.PlayerText("description");
        u.formatDescription = r.Bool("formatDescription", false);
        u.format = r.Text("format", "");
        u.displayCurrency = r.Bool("displayCurrency", false);
        u.amount = r.Text("amount", "");
        const std::string currency = r.Text("currencyType", "gold");
        // Checked before the conversion below, which would otherwise take a misspelt currency for
        // gold.
        if (currency != "gold" && currency != "gems")
            r.Fail("\"currencyType\" must be \"gold\" or \"gems\"");
        u.currencyType = currency == "gems" ? Currency::Gems : Currency::Gold;
        if (r.Has("onPurchase"))
            u.onPurchase =
                ActionList::FromJson(r.Whole("onPurchase"), "epic.json", r.Entry() + ".onPurchase");
        upgrades_.push_back(std::move(u));
    }
}

void EpicUpgradeFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    auto* epic = scene.CreateNode("EpicUpgradeController")
                     ->AddComponent<EpicUpgradeController>(context.Get<MergeManager>(),
                                                           context.Get<CurrencyController>(),
                                                           context.Get<Analytics>());
    // Must come before BuildEpicTab, which makes one tile for each record in the controller's
    // list. It is a copy, so upgrades_ stays intact.
    epic->epicUpgrades = upgrades_;
    context.Provide(epic);
    UpgradeController* upgrades = context.Find<UpgradeController>();
    // Without an upgrade controller the tab is null, and only the pop-up is built.
    Node* tab = upgrades ? upgrades->epicPanel : nullptr;
    BuildEpicTab(scene, tab, context.Get<ScreenStack>().Root(), epic);
}

void EpicUpgradeFeature::RegisterActions(ActionRegistry& registry) {
    using E = EpicUpgradeController;
    registry.Bind<&E::Select>("EpicUpgradeController.Select");
    registry.Bind<&E::Purchase>("EpicUpgradeController.Purchase");
    registry.Bind<&E::OpenOnInstant>("EpicUpgradeController.OpenOnInstant");
    registry.Bind<&E::OpenOnBoxes>("EpicUpgradeController.OpenOnBoxes");
}

}  // namespace yr
