/*
 * Puts the vault together and ties it to the rest of the game. ReadContent fills the settings,
 * which Build copies into a new Vault plugged into the merge board's gem hook. Build then makes
 * the vault screen and, when there is a HUD, a bottom button and a top button that open it, each
 * with a notice badge. RegisterActions makes some of the vault's calls available by name.
 */
#include "rewards/VaultFeature.h"

#include "board/MergeManager.h"
#include "foundation/Adverts.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "foundation/Layout.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "rewards/Vault.h"
#include "rewards/VaultKeys.h"
#include "rewards/VaultScreen.h"
#include "shell/HudBar.h"
#include "shell/ScreenStack.h"
#include "shell/WidgetFactory.h"

namespace yr {

namespace {

constexpr Vec2 kBadgeSize{22.0f, 22.0f};

}  // namespace

std::vector<std::string> VaultFeature::StoreKeys() const {
    // A new key in vault_keys has to be added here as well.
    return {vault_keys::kGemsInVault, vault_keys::kGemsToday, vault_keys::kToday,
            vault_keys::kTenClaimTime};
}

void VaultFeature::ReadContent(const Content& content) {
    if (!content.Has("vault")) return;
    ContentReader r(content.File("vault"), "vault.json", "vault");
    // The present value is passed as the fallback, so a field left out keeps its default.
    maxDailyGems_ = r.Int("maxDailyGems", maxDailyGems_);
    claimAllMin_ = r.Int("claimAllMin", claimAllMin_);
    claimTenGems_ = r.Int("claimTenGems", claimTenGems_);
    claimTenMinutes_ = r.Int("claimTenMinutes", claimTenMinutes_);
    // A negative allowance would also break the clamp in Vault::Start, whose upper bound must not
    // lie below 0.
    if (maxDailyGems_ < 0 || claimAllMin_ < 0 || claimTenGems_ < 0 || claimTenMinutes_ < 0)
        r.Fail("the vault's amounts and minutes must not be negative");
}

void VaultFeature::Build(BuildContext& context) {
    using namespace widgets;
    Scene& scene = context.GetScene();
    auto* vault = scene.CreateNode("Vault")->AddComponent<Vault>(
        context.Get<CurrencyController>(), context.Get<Store>(), context.Get<Adverts>(),
        context.Get<Analytics>());
    context.Provide(vault);
    MergeManager& board = context.Get<MergeManager>();
    PlugInto(board.Hooks().gems, vault, board);
    // Vault::Start clamps the saved count to maxDailyGems, so the settings have to be in place
    // before it runs.
    vault->maxDailyGems = maxDailyGems_;
    vault->claimAllMin = claimAllMin_;
    vault->claimTenGems = claimTenGems_;
    vault->claimTenMinutes = claimTenMinutes_;
    VaultScreen* screen = BuildVaultScreen(scene, context.Get<ScreenStack>().Root(), vault);
    HudBar* hud = context.Find<HudBar>();
    // Without a HUD the vault and its screen still exist; only the buttons, badges and second gem
    // count are left out.
    if (!hud) return;
    Button* bottom = hud->AddBottomButton(70, "VaultButton", "icon/vault", "Vault", screen);
    vault->noticeBadges.push_back(MakeMarker(scene, "VaultButtonNotice", bottom->GetNode(),
                                             {30.0f, -30.0f}, kBadgeSize, "badge_appendix"));
    // On the top bar's second row, first: the vault's gems beside its picture.
    const Vec2 at = layout::kVaultButton - hud->TopBar()->position;
    Button* top = MakeButton(
        scene, "VaultTopButton", hud->TopBar(), at, {52.0f, 52.0f}, "",
        [vault] { vault->OpenScreen(); }, 16.0f);
    MakePicture(scene, "VaultTopIcon", top->GetNode(), {0.0f, 0.0f}, {42.0f, 42.0f}, "icon_vault");
    // ShowVault keeps this in step with the count on the vault screen.
    vault->secondDisplay = MakeText(scene, "VaultTopCount", hud->TopBar(), at + Vec2{48.0f, 0.0f},
                                    {38.0f, 26.0f}, "0", 17.0f, TextAlign::Left);
    vault->noticeBadges.push_back(MakeMarker(scene, "VaultTopNotice", top->GetNode(),
                                             {20.0f, -20.0f}, kBadgeSize, "badge_appendix"));
}

void VaultFeature::RegisterActions(ActionRegistry& registry) {
    registry.Bind<&Vault::ClaimGems>("Vault.ClaimGems");
    registry.Bind<&Vault::ClaimTen>("Vault.ClaimTen");
    registry.Bind<&Vault::OpenScreen>("Vault.OpenScreen");
    // A grant far beyond any reward; the vault's own sums stop at their top.
    constexpr double kMostGems = 1'000'000;
    registry.Bind<&Vault::AddGems>("Vault.AddGems", {{0, kMostGems}});
    // Negative amounts are allowed here because AddGemsToVault stops at zero; AddGems ignores
    // them.
    registry.Bind<&Vault::AddGemsToVault>("Vault.AddGemsToVault", {{-kMostGems, kMostGems}});
}

}  // namespace yr
