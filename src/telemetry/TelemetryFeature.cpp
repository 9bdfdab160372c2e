/*
 * Puts the telemetry part of the game together: analytics, reminders, notices, feedback, promo
 * codes and the sharing question. Build reads telemetry.json, notices.json and promocodes.json,
 * creates the components, then builds their screens and option entries around them. Finish
 * connects the badges afterwards, and RegisterActions gives methods the names by which actions can
 * call them.
 */
#include "telemetry/TelemetryFeature.h"

#include <string>
#include <vector>

#include "board/MergeManager.h"
#include "foundation/Analytics.h"
#include "foundation/CurrencyController.h"
#include "foundation/StatTracker.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/BuildContext.h"
#include "platform/Button.h"
#include "platform/Content.h"
#include "platform/Scene.h"
#include "platform/Toggle.h"
#include "platform/lang/Translator.h"
#include "rewards/Vault.h"
#include "shell/HudBar.h"
#include "shell/OptionsEntries.h"
#include "shell/ScreenStack.h"
#include "shell/UIScreen.h"
#include "telemetry/AnalyticsManager.h"
#include "telemetry/AnalyticsTracker.h"
#include "telemetry/CheatCodes.h"
#include "telemetry/ConsentQuestion.h"
#include "telemetry/FeedbackMenu.h"
#include "telemetry/InGameNotifications.h"
#include "telemetry/NotificationController.h"
#include "telemetry/TelemetryKeys.h"
#include "telemetry/TelemetryScreens.h"
#include "telemetry/UpgradeBadge.h"

namespace yr {
namespace {

// Returns a reference, so the empty object is static: it has to outlive the call for the reader
// built on it. With the file absent, the readers below find no keys and fall back to their
// defaults.
const nlohmann::json& FileOrEmpty(const Content& content, const std::string& file) {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    return content.Has(file) ? content.File(file) : kEmpty;
}

// A missing key gives an empty list, while an entry that is not a text is reported through Fail.
std::vector<std::string> Texts(const ContentReader& r, const std::string& key) {
    std::vector<std::string> texts;
    if (!r.Has(key)) return texts;
    for (const auto& value : r.Array(key)) {
        if (!value.is_string()) r.Fail("\"" + key + "\" must list texts");
        texts.push_back(value.get<std::string>());
    }
    return texts;
}

ActionList Actions(const ContentReader& r, const std::string& key) {
    if (!r.Has(key)) return {};
    // The entry's path goes along with the JSON, so that a fault in an action list can be traced
    // to its place in the file.
    return ActionList::FromJson(r.Whole(key), r.FileName(), r.Entry() + "." + key);
}

// A button that is not in the file keeps ButtonData's defaults. One that is there counts as
// enabled unless it says otherwise, and reads "OK" without a text of its own.
ButtonData ReadButton(const ContentReader& parent, const std::string& key) {
    ButtonData data;
    if (!parent.Has(key)) return data;
    ContentReader r = parent.Child(parent.Object(key), key);
    data.enabled = r.Bool("enabled", true);
    data.buttonText = r.PlayerText("text", TrMark("OK"));
    data.onTrigger = Actions(r, "onTrigger");
    return data;
}

void ReadNotices(const Content& content, InGameNotifications* notices) {
    ContentReader root(FileOrEmpty(content, "notices"), "notices.json", "notices");
    if (root.Has("notices")) {
        const auto& list = root.Array("notices");
        for (size_t i = 0; i < list.size(); ++i) {
            ContentReader r = root.Child(list[i], std::to_string(i));
            OneTimeNotification notice;
            notice.id = r.Text("id");
            notice.title = r.PlayerText("title", "");
            // Without a text for the bar, the notice's title is used.
            notice.barText = r.PlayerText("barText", notice.title);
            notice.bodyText = r.PlayerText("body", "");
            notice.sprite = r.Text("sprite", "");
            // There is no separate setting for this: naming a sprite is what makes the pop-up show
            // it.
            notice.showSprite = !notice.sprite.empty();
            notice.button1 = ReadButton(r, "button1");
            notice.button2 = ReadButton(r, "button2");
            notices->oneTimeNotifications.push_back(std::move(notice));
        }
    }
    notices->addAtStart = Texts(root, "addAtStart");
}

// Takes the notice out of the configured list and the start list. Erasing moves the later entries,
// so this has to happen before InGameNotifications::Awake stores pointers into the vector.
void WithoutNotice(InGameNotifications* notices, const std::string& id) {
    std::erase_if(notices->oneTimeNotifications,
                  [&](const OneTimeNotification& notice) { return notice.id == id; });
    std::erase(notices->addAtStart, id);
}

void ReadCodes(const Content& content, CheatCodes* codes) {
    ContentReader root(FileOrEmpty(content, "promocodes"), "promocodes.json", "codes");
    if (!root.Has("codes")) return;
    const auto& list = root.Array("codes");
    for (size_t i = 0; i < list.size(); ++i) {
        ContentReader r = root.Child(list[i], std::to_string(i));
        CheatCode code;
        code.code = r.Text("code");
        // The used codes are stored as one list joined by ",".
        if (code.code.find(',') != std::string::npos) r.Fail("a code must not contain \",\"");
        if (code.code.empty()) r.Fail("a code must not be empty");
        code.onTrigger = Actions(r, "onTrigger");
        codes->cheatCodes.push_back(std::move(code));
    }
}

}  // namespace

std::vector<std::string> TelemetryFeature::StoreKeys() const {
    return {kDayStartKey, kStagedAnalyticsKey, kNotificationBarKey, kUsedNotificationsKey,
            kCheatCodesKey};
}

// Order matters here, since later parts take earlier ones: the feedback menu needs the notices,
// the question needs the tracker, and the options need the question, the shared-data pop-up, the
// feedback menu and the codes. What is fetched with Get is required; HudBar, Vault and
// OptionsEntries come through Find, and their part is skipped when they are absent.
void TelemetryFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    const Content& content = context.GetContent();
    Node* screens = context.Get<ScreenStack>().Root();
    ContentReader settings(FileOrEmpty(content, "telemetry"), "telemetry.json", "settings");

    MergeManager& board = context.Get<MergeManager>();
    CurrencyController& currency = context.Get<CurrencyController>();
    Store& store = context.Get<Store>();
    Node* node = scene.CreateNode("Telemetry");
    auto* analytics = node->AddComponent<AnalyticsManager>(store);
    context.Get<Analytics>().Plug(analytics);
    context.Provide(analytics);
    auto* tracker =
        node->AddComponent<AnalyticsTracker>(context.Get<StatTracker>(), currency, board, store);
    // Both settings may be missing, which leaves the address and the ids empty.
    tracker->formAddress = settings.Text("analyticsFormAddress", "");
    tracker->formIDs = Texts(settings, "analyticsFormIDs");
    context.Provide(tracker);
    auto* reminders = node->AddComponent<NotificationController>();
    // The controller implements Reminders, so the board can schedule and cancel through that
    // interface without knowing this class.
    PlugInto(board.Hooks().reminders, reminders, board);
    context.Provide(reminders);
    node->AddComponent<UpgradeBadge>(board);

    const std::string feedbackAddress = settings.Text("feedbackFormAddress", "");
    auto* notices =
        scene.CreateNode("InGameNotifications")->AddComponent<InGameNotifications>(store);
    // The notices are read and filtered before the bar and the pop-up are built from them.
    ReadNotices(content, notices);
    // A build with nowhere to send feedback does not ask for it.
    if (feedbackAddress.empty()) WithoutNotice(notices, FeedbackMenu::kNotice);
    if (HudBar* hud = context.Find<HudBar>())
        hud->AddToStatusRow(StatusRow::kNotices,
                            telemetry_screens::BuildNoticeBar(scene, hud->StatusRowNode(), notices),
                            StatusRow::Place::Left);
    telemetry_screens::BuildNoticePopup(scene, screens, notices);
    context.Provide(notices);
    // Once per save, the notice bar tells where the gems past the allowance went.
    if (Vault* vault = context.Find<Vault>())
        vault->onGemsStored = [notices] { notices->AddNotificationToBar("vault"); };

    // The menu is created and provided even without a form address, so the actions bound to it
    // still find an instance; only the options button below depends on the address.
    auto* feedback =
        scene.CreateNode("FeedbackMenu")->AddComponent<FeedbackMenu>(currency, *notices);
    context.Provide(feedback);
    feedback->formAddress = feedbackAddress;
    feedback->storePageURL = settings.Text("storePageURL", "");
    feedback->inviteURL = settings.Text("inviteURL", "");
    telemetry_screens::BuildFeedback(scene, screens, feedback);

    auto* codes = scene.CreateNode("CheatCodes")->AddComponent<CheatCodes>(store);
    ReadCodes(content, codes);
    telemetry_screens::BuildCheatPopup(scene, screens, codes);
    context.Provide(codes);
    // One pop-up serves two places, the consent card and the "What is shared" button in the
    // options, so it is built before both.
    UIScreen* shared = telemetry_screens::BuildSharedPopup(scene, screens, *tracker, *analytics);
    auto* question = node->AddComponent<ConsentQuestion>(*tracker);
    context.Provide(question);
    telemetry_screens::BuildConsentCard(scene, question, shared);

    if (OptionsEntries* options = context.Find<OptionsEntries>()) {
        // The switch answers the first start's question as well as changing the answer.
        question->optionsSwitch = options->AddToggle(
            22, "ShareStatsToggle", "Share play statistics",
            [question] { question->Answer(!AnalyticsManager::SharingEnabled()); });
        options->AddButton(23, "WhatIsSharedButton", "What is shared",
                           [shared] { shared->Open(); });
        // Collected looks at formAddress, which must therefore be set by now.
        if (feedback->Collected())
            options->AddButton(24, "FeedbackButton", "Feedback",
                               [feedback] { feedback->OpenMainForm(); });
        options->AddButton(
            45, "PromoCodeButton", "Promo code", [codes] { codes->OpenCheatMenu(); }, true);
    }
}

// Gives a badge to each IBadgeSource the scene holds at this moment; one created later would get
// none. A source for which the bar returns no node is left out. From then on
// InGameNotifications::UpdateBadges shows or hides the nodes once a second.
void TelemetryFeature::Finish(BuildContext& context) {
    HudBar* hud = context.Find<HudBar>();
    auto* notices = context.Find<InGameNotifications>();
    if (!hud || !notices) return;
    for (IBadgeSource* source : context.GetScene().FindAllObjectsOfType<IBadgeSource>())
        if (Node* badge = hud->AddBadge(source->BadgeButtonOrder(), "Badge_" + source->BadgeId()))
            notices->badges.push_back({source, badge});
}

// The strings are what actions are looked up by. Renaming a method does not touch them, but
// changing a string breaks whatever still asks for the old name.
void TelemetryFeature::RegisterActions(ActionRegistry& registry) {
    registry.Bind<&AnalyticsTracker::ForceSend>("AnalyticsTracker.ForceSend");
    registry.Bind<&ConsentQuestion::Share>("ConsentQuestion.Share");
    registry.Bind<&ConsentQuestion::DoNotShare>("ConsentQuestion.DoNotShare");
    registry.Bind<&InGameNotifications::AddNotificationToBar>(
        "InGameNotifications.AddNotificationToBar");
    registry.Bind<&InGameNotifications::ClearNotification>("InGameNotifications.ClearNotification");
    registry.Bind<&InGameNotifications::DisplayNotification>(
        "InGameNotifications.DisplayNotification");
    using F = FeedbackMenu;
    registry.Bind<&F::OpenMainForm>("FeedbackMenu.OpenMainForm");
    registry.Bind<&F::Submit>("FeedbackMenu.Submit");
    registry.Bind<&F::OpenPopup>("FeedbackMenu.OpenPopup");
    registry.Bind<&F::OpenHighPraisePopup>("FeedbackMenu.OpenHighPraisePopup");
    registry.Bind<&F::OpenStorePage>("FeedbackMenu.OpenStorePage");
    registry.Bind<&F::OpenErrorDialogue>("FeedbackMenu.OpenErrorDialogue");
    registry.Bind<&F::CloseErrorDialogue>("FeedbackMenu.CloseErrorDialogue");
    registry.Bind<&F::OpenDiscord>("FeedbackMenu.OpenDiscord");
    registry.Bind<&F::CloseWholeThing>("FeedbackMenu.CloseWholeThing");
    registry.Bind<&CheatCodes::OpenCheatMenu>("CheatCodes.OpenCheatMenu");
    registry.Bind<&CheatCodes::UpdateInput>("CheatCodes.UpdateInput");
    registry.Bind<&CheatCodes::Submit>("CheatCodes.Submit");
}

}  // namespace yr
