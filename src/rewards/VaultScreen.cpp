/*
 * Lays out the vault screen and refreshes it on opening. BuildVaultScreen makes the widgets and
 * stores those that change in the Vault, which from then on writes the texts, greys the buttons
 * and moves the bar itself. Positions run down the panel, from the title at y -310 to the close
 * button at 310.
 */
#include "rewards/VaultScreen.h"

#include "foundation/Layout.h"
#include "platform/ProgressBar.h"
#include "rewards/Vault.h"
#include "shell/WidgetFactory.h"

namespace yr {

using namespace widgets;

namespace {

constexpr Vec2 kWideButton{380.0f, 64.0f};
constexpr float kFont = 21.0f;

}  // namespace

void VaultScreen::Open() {
    UIScreen::Open();
    if (!vault) return;
    // Gems added by AddGemsToVault do not refresh the buttons, so opening the screen does it.
    vault->SetupButtons();
    vault->ClearNotice();
}

VaultScreen* BuildVaultScreen(Scene& scene, Node* screens, Vault* vault) {
    Node* panel = nullptr;
    auto* screen =
        MakeScreen<VaultScreen>(scene, screens, "VaultScreen", layout::kPanelSize, panel);
    screen->vault = vault;
    // Lets Vault::OpenScreen find the screen; without it that call would only refresh the buttons
    // and clear the notice.
    vault->screen = screen;
    MakeText(scene, "VaultTitle", panel, {0.0f, -310.0f}, {400.0f, 50.0f}, "Vault", 36.0f);
    // What the player got today, then what went past it into the vault, each said in words.
    MakeText(scene, "VaultTodayCaption", panel, {0.0f, -252.0f}, {420.0f, 36.0f},
             "Merge gems paid to you today", 17.0f);
    // A starting text; Vault::ShowDaily writes the real figures.
    vault->dailyGems =
        MakeText(scene, "VaultDailyGems", panel, {0.0f, -210.0f}, {200.0f, 50.0f}, "0/30", 32.0f);
    vault->dailyGems->bold = true;
    Node* bar = MakeNode(scene, "VaultDailyBar", panel, {0.0f, -172.0f}, {380.0f, 20.0f});
    vault->dailyGemsSlider = bar->AddComponent<ProgressBar>();
    vault->dailyGemsSlider->fillColor = Color::FromHex(0x5EC8F2);
    MakeText(scene, "VaultOverflowCaption", panel, {0.0f, -128.0f}, {420.0f, 58.0f},
             "Past that, merge gems go into the vault:", 16.0f);

    MakePicture(scene, "VaultPicture", panel, {0.0f, -45.0f}, {100.0f, 100.0f}, "icon_vault");
    MakePicture(scene, "VaultGemIcon", panel, {-66.0f, 35.0f}, {40.0f, 40.0f}, "icon_gem");
    vault->vaultGems = MakeText(scene, "VaultGems", panel, {42.0f, 35.0f}, {160.0f, 60.0f}, "0",
                                40.0f, TextAlign::Left);
    vault->vaultGems->bold = true;
    // The node is kept rather than the label, since SetupButtons switches the whole line on and
    // off.
    vault->needsFifty = MakeText(scene, "VaultNeedsThirty", panel, {0.0f, 88.0f}, {420.0f, 32.0f},
                                 "Claim all opens at 30 gems", 20.0f)
                            ->GetNode();

    // ClaimGems itself checks no minimum; SetupButtons enforces it by greying this button.
    vault->claimAll = MakeButton(
        scene, "VaultClaimAllButton", panel, {0.0f, 138.0f}, kWideButton, "Claim all",
        [vault] { vault->ClaimGems(); }, kFont);
    vault->claimTen = MakeButton(
        scene, "VaultClaimTenButton", panel, {0.0f, 210.0f}, kWideButton, "Watch an ad: claim 10",
        [vault] { vault->ClaimTen(); }, kFont);
    // Empty until RefreshClaimTen has a reason to show.
    vault->claimTenCount =
        MakeText(scene, "VaultClaimTenCount", panel, {0.0f, 259.0f}, {420.0f, 30.0f}, "", 18.0f);
    MakeButton(
        scene, "VaultCloseButton", panel, {0.0f, 310.0f}, {190.0f, 56.0f}, "Close",
        [screen] { screen->Close(); }, kFont);
    return screen;
}

}  // namespace yr
