/*
 * Builds the shell that other features hang their screens, options and keys on. Build reads the
 * audio and options content, creates the managers and screens, and provides them through the
 * BuildContext. Finish does what has to wait for other features: it lays out the option rows and
 * hands the HUD's bars to the resolution helper. RegisterActions gives content its names for the
 * audio, screen and options operations. The scene holds the nodes and components, while the
 * feature itself owns the ScreenStack and the OptionsEntries.
 */
#include <functional>

#include "shell/ShellFeature.h"

#include "foundation/CurrencyController.h"
#include "foundation/Layout.h"
#include "foundation/Store.h"
#include "platform/ActionRegistry.h"
#include "platform/Animator.h"
#include "platform/BuildContext.h"
#include "platform/Button.h"
#include "platform/Content.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/lang/LanguageChoice.h"
#include "platform/lang/ShippedLanguages.h"
#include "platform/lang/Translator.h"
#include "shell/AudioManager.h"
#include "shell/DebugManager.h"
#include "shell/Hotkeys.h"
#include "shell/HudBar.h"
#include "shell/LanguageMenu.h"
#include "shell/OptionsEntries.h"
#include "shell/OptionsMenu.h"
#include "shell/PopupQueue.h"
#include "shell/ReduceMotionSetting.h"
#include "shell/ScreenStack.h"
#include "shell/SoundPlayer.h"
#include "shell/WidgetFactory.h"
#include "shell/iPhoneXResolutionHelper.h"

namespace yr {

namespace {

using namespace widgets;

constexpr float kDebugTextZ = 200.0f;
constexpr float kPopupGuardZ = 400.0f;  // over every screen, under an advert
constexpr Vec2 kOptionsButton{510.0f, 40.0f};
constexpr int kEscapeKeyOrder = 400;
constexpr Vec2 kOptionsButtonSize{48.0f, 48.0f};
constexpr Vec2 kHalfButton{190.0f, 70.0f};
const char* const kDefaultDiscordUrl = "https://discord.gg/yarrowen";
constexpr int kOptionsKeyOrder = 210;
constexpr int kMuteKeyOrder = 300;

// ---- Content ----

KeySoundPair ReadKeySound(const ContentReader& r) {
    KeySoundPair pair;
    pair.key = r.Text("key");
    for (const auto& clip : r.Array("clips")) {
        // The type is tested first, because get<std::string>() throws on a value that is not a
        // text.
        if (!clip.is_string() || clip.get<std::string>().empty())
            r.Fail("every clip must be a non-empty text");
        pair.clips.push_back(clip.get<std::string>());
    }
    if (pair.clips.empty()) r.Fail("a sound needs at least one clip");
    if (r.Has("pitchRange")) {
        const auto& range = r.Array("pitchRange");
        // The size is tested before the elements, so that range[0] and range[1] are looked at only
        // when both exist.
        if (range.size() != 2 || !range[0].is_number() || !range[1].is_number())
            r.Fail("\"pitchRange\" must be two numbers, minimum and maximum");
        pair.pitchRange = {range[0].get<float>(), range[1].get<float>()};
        // [0.9, 1.1] passes, and so does [1, 1], a fixed pitch; [1.1, 0.9] and [0, 1] are refused.
        if (pair.pitchRange[0] <= 0 || pair.pitchRange[0] > pair.pitchRange[1])
            r.Fail("\"pitchRange\" must run from a minimum above 0 to a maximum");
    }
    return pair;
}

std::vector<KeySoundPair> ReadSounds(const nlohmann::json& audio) {
    std::vector<KeySoundPair> pairs;
    ContentReader root(audio, "audio.json", "keySoundPairs");
    const auto& list = root.Array("keySoundPairs");
    // Each entry is read through a child reader that carries its index, so the third sound is
    // known as "2".
    for (size_t i = 0; i < list.size(); ++i)
        pairs.push_back(ReadKeySound(root.Child(list[i], std::to_string(i))));
    return pairs;
}

const nlohmann::json& EmptyObject() {
    // Static, because FileOrEmpty and Section return references to it that must stay valid after
    // they return.
    static const nlohmann::json kEmpty = nlohmann::json::object();
    return kEmpty;
}

// A content file, or an empty object when the content has none (every setting defaults).
const nlohmann::json& FileOrEmpty(const Content& content, const std::string& file) {
    return content.Has(file) ? content.File(file) : EmptyObject();
}

const nlohmann::json& Section(const Content& content, const std::string& file,
                              const std::string& key) {
    const auto& doc = FileOrEmpty(content, file);
    // Looking up a missing key in a const json object is undefined, so the key is checked first. A
    // document that is no object, or lacks the section, reads as an empty one, and the callers'
    // defaults apply.
    if (!doc.is_object() || !doc.contains(key)) return EmptyObject();
    return doc[key];
}

// ---- Managers ----

AudioManager* BuildAudio(Scene& scene, const Content& content) {
    std::vector<KeySoundPair> pairs;
    // Without an audio file the manager is still built, with no sounds, since the options and the
    // mute key work on it.
    if (content.Has("audio")) pairs = ReadSounds(content.File("audio"));
    Node* node = scene.CreateNode("AudioManager");
    auto* audio = node->AddComponent<AudioManager>(std::move(pairs));
    ContentReader settings(FileOrEmpty(content, "audio"), "audio.json", "settings");
    audio->clearPeriod = static_cast<float>(settings.Number("clearPeriod", 0.5));
    audio->audioSource =
        scene.CreateNode("SfxPlayer", node)->AddComponent<SoundPlayer>(SoundChannel::Effects);
    auto* music =
        scene.CreateNode("MusicPlayer", node)->AddComponent<SoundPlayer>(SoundChannel::Music);
    const auto& musicJson = Section(content, "audio", "music");
    ContentReader musicReader(musicJson, "audio.json", "music");
    music->clip = musicReader.Text("clip", "");
    // Music starts by itself only when the content names a clip; an absent or empty one leaves the
    // player silent.
    music->playOnStart = !music->clip.empty();
    music->SetVolume(static_cast<float>(musicReader.Number("volume", 1.0)));
    audio->musicSource = music;
    // Read back from the player, so it has to follow SetVolume; the volume set in the content
    // becomes the manager's maximum for music.
    audio->maxMusicVolume = music->Volume();
    return audio;
}

DebugManager* BuildDebug(Scene& scene, const Content& content) {
    // With no "debug" section the reader gets an empty object, which leaves debugging off and the
    // start actions unset.
    ContentReader r(Section(content, "options", "debug"), "options.json", "debug");
    auto* debug = scene.CreateNode("DebugManager")->AddComponent<DebugManager>();
    debug->debugEnabled = r.Bool("enabled", false);
    if (r.Has("onStart"))
        debug->onDebugStart =
            ActionList::FromJson(r.Whole("onStart"), "options.json", "debug.onStart");
    Node* textNode = MakeNode(scene, "DebugText", nullptr, {270.0f, 220.0f}, {400.0f, 50.0f});
    textNode->z = kDebugTextZ;
    debug->displayText = textNode->AddComponent<Label>();
    debug->displayText->color = Color::Red();
    // The label is handed to the manager first and its node hidden afterwards, so the text exists
    // from the start but does not show.
    textNode->SetActive(false);
    return debug;
}

iPhoneXResolutionHelper* BuildResolutionHelper(Scene& scene, const Content& content,
                                               std::vector<std::string>& scaleable) {
    ContentReader r(Section(content, "options", "tallScreen"), "options.json", "tallScreen");
    auto* helper = scene.CreateNode("ResolutionHelper")->AddComponent<iPhoneXResolutionHelper>();
    helper->debug = r.Bool("debug", false);
    if (r.Has("scaleAmount")) {
        const auto& s = r.Array("scaleAmount");
        // As with the pitch range, the count is tested before the three elements are read.
        if (s.size() != 3 || !s[0].is_number() || !s[1].is_number() || !s[2].is_number())
            r.Fail("\"scaleAmount\" must be three numbers");
        helper->scaleAmount = {s[0].get<float>(), s[1].get<float>(), s[2].get<float>()};
    }
    if (r.Has("scaleable")) {
        for (const auto& bar : r.Array("scaleable")) {
            if (!bar.is_string() || (bar != "top" && bar != "bottom"))
                r.Fail("\"scaleable\" lists the bars that shrink: \"top\", \"bottom\"");
            // Only the names are kept here, because the HUD's bars do not exist yet; Finish turns
            // them into nodes. As anything but "top" and "bottom" is refused, Finish can take
            // whatever is not "top" as the bottom bar.
            scaleable.push_back(bar.get<std::string>());
        }
    }
    return helper;
}

// ---- Screens ----

UIScreen* BuildCredits(Scene& scene, Node* screens, const std::string& text) {
    Node* panel = nullptr;
    // Opened from the options: it covers their panel whole, its Close over theirs.
    auto* credits = MakeScreen<UIScreen>(scene, screens, "CreditsPopup", layout::kPanelSize, panel);
    MakeText(scene, "CreditsTitle", panel, {0.0f, -210.0f}, {380.0f, 50.0f}, "Credits", 34.0f);
    MakeText(scene, "CreditsText", panel, {0.0f, -20.0f}, {380.0f, 300.0f}, text, 22.0f);
    MakeButton(scene, "CreditsCloseButton", panel, {0.0f, 290.0f}, kHalfButton, "Close",
               [credits] { credits->Close(); });
    return credits;
}

UIScreen* BuildEraseConfirm(Scene& scene, Node* screens, OptionsMenu* options) {
    Node* panel = nullptr;
    auto* confirm =
        MakeScreen<UIScreen>(scene, screens, "EraseConfirmPopup", {440.0f, 380.0f}, panel);
    MakeText(scene, "EraseConfirmText", panel, {0.0f, -60.0f}, {400.0f, 200.0f},
             "Erase all progress? Gold, gems, smithies and upgrades will be lost for good.", 22.0f);
    // The choice that cannot be undone looks it: red, and apart from the safe one.
    MakeButton(scene, "EraseConfirmButton", panel, {-105.0f, 120.0f}, kHalfButton, "Erase",
               [options] { options->ConfirmEraseProgress(); })
        ->GetNode()
        ->GetComponent<Image>()
        ->color = Color::FromHex(0xC8382E);
    // Each button is 190 wide, so Erase covers -200 to -10 and Keep 10 to 200, with 20 between
    // them.
    MakeButton(scene, "EraseCancelButton", panel, {105.0f, 120.0f}, kHalfButton, "Keep",
               [options] { options->CancelEraseProgress(); });
    return confirm;
}

// Opened from the options, over their panel: the languages under their own names.
void BuildLanguageMenu(Scene& scene, Node* screens, Node* optionsPanel,
                       const LanguageChoice& choice) {
    Node* panel = nullptr;
    auto* menu =
        MakeScreen<LanguageMenu>(scene, screens, "LanguageMenu", layout::kPanelSize, panel);
    MakeText(scene, "LanguageTitle", panel, {0.0f, -270.0f}, {400.0f, 60.0f}, "Language", 34.0f);
    const auto& all = choice.shipped->All();
    // Rows are 90 apart, starting at -170. Five fit above Close: the fifth is centred on 190 and
    // ends at 225, and Close begins at 255. A sixth, at 280, would lie over it.
    for (size_t i = 0; i < all.size(); ++i) {
        // A copy for the button's function to capture, since that function is called long after
        // this loop has ended.
        const std::string code = all[i].Code();
        Button* button = MakeButton(scene, "Language_" + code, panel, {0.0f, -170.0f + 90.0f * i},
                                    {300.0f, 70.0f}, "", [menu, code] { menu->Choose(code); });
        // The button is made without text and its label filled here, so that the language's own
        // name does not pass through MakeButton as a caption.
        button->GetNode()->GetComponent<Label>()->text = Translator::Shown(all[i].Name());
        Node* tick = MakeMarker(scene, "LanguageInUse_" + code, button->GetNode(), {-120.0f, 0.0f},
                                {36.0f, 36.0f}, "reward/check");
        // LanguageMenu::Open compares this code with the current one to tint the picture and show
        // the tick, so a button left out of entries would never be marked.
        menu->entries.push_back({code, button->GetNode()->GetComponent<Image>(), tick});
    }
    // Called by LanguageMenu::Choose after the new code has been stored in the preferences.
    menu->onChosen = choice.choose;
    MakeButton(scene, "LanguageCloseButton", panel, {0.0f, 290.0f}, kHalfButton, "Close",
               [menu] { menu->Close(); });
    // A globe beside the options' title, in no language: a player who cannot read the one in
    // use still finds it, and the options keep their rows.
    Button* open = MakeButton(scene, "LanguageButton", optionsPanel, {190.0f, -300.0f},
                              {60.0f, 52.0f}, "", [menu] { menu->Open(); });
    MakePicture(scene, "LanguageGlobe", open->GetNode(), {0.0f, 0.0f}, {40.0f, 40.0f},
                "icon/language");
}

// The options screen; its rows are entries, so that other features can add theirs.
// The entries are owned from the start: a content error further on must not lose them.
OptionsMenu* BuildOptions(Scene& scene, Node* screens, const Content& content,
                          std::unique_ptr<OptionsEntries>& entries, AudioManager& audio,
                          CurrencyController& currency, Store& store,
                          const LanguageChoice* languages) {
    ContentReader r(FileOrEmpty(content, "options"), "options.json", "options");
    Node* panel = nullptr;
    auto* options = MakeScreen<OptionsMenu>(scene, screens, "OptionsMenu", layout::kPanelSize,
                                            panel, audio, currency, store);
    options->discordUrl = r.Text("discordUrl", kDefaultDiscordUrl);
    entries = std::make_unique<OptionsEntries>(scene, panel);
    // Narrower than the panel: the language's globe stands at its end.
    MakeText(scene, "OptionsTitle", panel, {0.0f, -300.0f}, {300.0f, 60.0f}, "Options", 38.0f);
    // Music and Sound are halves with neighbouring orders, 10 and 11, so Layout puts them side by
    // side. An entry added between them by order would part them.
    options->musicSwitch = entries->AddToggle(
        10, "MusicToggle", "Music", [options] { options->ToggleMusic(); }, true);
    options->sfxSwitch = entries->AddToggle(
        11, "SoundToggle", "Sound", [options] { options->ToggleSFX(); }, true);
    options->notificationsSwitch = entries->AddToggle(
        20, "NotificationsToggle", "Reminders", [options] { options->ToggleNotifications(); });
    // The community's button, its reward at its end, clear of its name.
    Button* community = entries->AddButton(30, "DiscordButton", "Join the community",
                                           [options] { options->OpenDiscord(); });
    Label* communityText = community->GetNode()->GetComponent<Label>();
    // The full-width caption is emptied and made again as a separate text, whose box leaves room
    // for the reward.
    communityText->text.clear();
    // Centred on -30 and 340 wide, the name's box ends at 140; the badge, 56 wide and centred on
    // 172, begins at 144.
    MakeText(scene, "DiscordButtonText", community->GetNode(), {-30.0f, 0.0f}, {340.0f, 40.0f},
             "Join the community", communityText->fontSize);
    options->discordReward = MakeMarker(scene, "DiscordReward", community->GetNode(),
                                        {172.0f, 0.0f}, {56.0f, 30.0f}, "badge");
    auto* reward = options->discordReward->AddComponent<Label>();
    // Written out by hand, so it has to change together with OptionsMenu::kDiscordGems, the amount
    // that is really paid.
    reward->text = "+5";
    reward->fontSize = 18.0f;
    reward->bold = true;
    // A half entry: the Keys button, a half with order 48, takes the place to its right as long as
    // no other entry sorts between them. Alone, Credits would stand at the left of its row.
    entries->AddButton(
        41, "CreditsButton", "Credits", [options] { options->OpenCredits(); }, true);
    entries->AddButton(50, "EraseProgressButton", "Erase progress",
                       [options] { options->AskEraseProgress(); });
    MakeButton(scene, "OptionsCloseButton", panel, {0.0f, 290.0f}, kHalfButton, "Close",
               [options] { options->Close(); });
    options->creditsPopup = BuildCredits(scene, screens, r.PlayerText("credits", "Yarrowen"));
    // Built after the options screen, because its buttons call back into it; the screen in turn
    // gets the pop-up's pointer for AskEraseProgress.
    options->eraseConfirmPopup = BuildEraseConfirm(scene, screens, options);
    // With no language choice provided, or no shipped languages in it, there is neither a menu nor
    // a globe.
    if (languages && languages->shipped) BuildLanguageMenu(scene, screens, panel, *languages);
    return options;
}

void BuildOptionsButton(Scene& scene, OptionsMenu* options) {
    Node* openButton = MakeButton(scene, "OptionsButton", nullptr, kOptionsButton,
                                  kOptionsButtonSize, "", [options] { options->Open(); })
                           ->GetNode();
    openButton->z = 5.0f;
    openButton->GetComponent<Image>()->sprite = "icon_options";
}

PopupQueue* BuildPopupQueue(Scene& scene) {
    auto* queue = scene.CreateNode("PopupQueue")->AddComponent<PopupQueue>();
    // Covers the whole canvas and takes the touches itself while it is active. It starts hidden;
    // PopupQueue::Update shows it as a pop-up opens and hides it after kGuardSeconds.
    queue->guard = MakeNode(scene, "PopupGuard", nullptr, layout::kScreenCenter, kCanvas);
    queue->guard->z = kPopupGuardZ;
    queue->guard->raycastTarget = true;
    queue->guard->SetActive(false);
    return queue;
}

}  // namespace

void ShellFeature::Build(BuildContext& context) {
    Scene& scene = context.GetScene();
    const Content& content = context.GetContent();
    // Comes before anything is built, so that the Motion flag already holds the player's choice
    // when the first components are made.
    ReduceMotionSetting::Load();
    AudioManager* audio = BuildAudio(scene, content);
    context.Provide(audio);
    context.Provide(BuildDebug(scene, content));
    // BuildResolutionHelper appends to this list, so without the clearing a second Build would
    // name the bars twice.
    scaleable_.clear();
    helper_ = BuildResolutionHelper(scene, content, scaleable_);
    Node* screens = MakeNode(scene, "Screens", nullptr, layout::kScreenCenter, kCanvas);
    screens->z = kScreensZ;
    screens_ = std::make_unique<ScreenStack>(screens);
    // Provided here so that features built later can hang their screens under the same root, as
    // KeysFeature does.
    context.Provide(screens_.get());
    context.Provide(BuildPopupQueue(scene));
    // Currency and store are asked for with Get and passed on as references, so they have to be
    // provided before the shell builds. The language choice comes from Find and may be null, which
    // BuildOptions allows for.
    OptionsMenu* options =
        BuildOptions(scene, screens, content, entries_, *audio, context.Get<CurrencyController>(),
                     context.Get<Store>(), context.Find<LanguageChoice>());
    context.Provide(options);
    // Later features add their own rows through this pointer until Finish lays them out.
    context.Provide(entries_.get());
    BuildOptionsButton(scene, options);
    auto* hotkeys = scene.CreateNode("Hotkeys")->AddComponent<Hotkeys>();
    context.Provide(hotkeys);
    hotkeys->AddScreen(kOptionsKeyOrder, Key::O, KeyCap(Key::O), "Options", options);
    hotkeys->AddAction(kMuteKeyOrder, Key::M, KeyCap(Key::M), "Sound and music on or off",
                       [audio] { audio->ToggleMuteAll(); });
    // Escape closes the screen on top; on the main screen, with nothing to put back, it opens
    // the options, as a game's menu key does.
    hotkeys->AddAction(
        kEscapeKeyOrder, Key::Escape, "Esc", "Close, or open the options",
        [options] { options->Open(); }, Hotkeys::Reach::MainScreen);
}

// Defined here, where ScreenStack and OptionsEntries are complete types, as a unique_ptr needs in
// order to delete what it holds.
ShellFeature::~ShellFeature() = default;

void ShellFeature::Finish(BuildContext& context) {
    // Waits until now so that rows added by other features' Build are sorted and paired with the
    // shell's own.
    entries_->Layout();
    // The bars are the HUD's, built after the shell.
    if (HudBar* hud = context.Find<HudBar>()) {
        for (const std::string& bar : scaleable_)
            helper_->allScaleableUI.push_back(bar == "top" ? hud->TopBar() : hud->BottomBar());
        // Set whenever there is a HUD, even if the content lists no bars to shrink.
        helper_->topBarUI = hud->TopBar();
    }
}

void ShellFeature::RegisterActions(ActionRegistry& registry) {
    using Args = const std::vector<ActionArg>&;
    registry.Bind<&AudioManager::Play>("AudioManager.Play", {{0, 1}});
    // A shorter form for content: it takes only the sound's key and fixes the second argument of
    // Play at 1.0.
    registry.Register("AudioManager.PlayClipSimple", {ArgKind::Text},
                      [](Args a) { AudioManager::Play(std::get<std::string>(a[0]), 1.0f); });
    registry.Bind<&AudioManager::Fade>("AudioManager.Fade", {{0, 3600}});
    registry.Bind<&AudioManager::FadeMusic>("AudioManager.FadeMusic");
    registry.Bind<&AudioManager::TempMute>("AudioManager.TempMute");
    registry.Bind<&AudioManager::IsolateSFX>("AudioManager.IsolateSFX");
    registry.Bind<&AudioManager::ReEnableSFX>("AudioManager.ReEnableSFX");
    registry.Bind<&AudioManager::ToggleMuteAll>("AudioManager.ToggleMuteAll");

    // Screens by the name of their node: content opens them by name, and a name that no
    // screen has is refused once the scene is built.
    auto onScreen = [](void (UIScreen::*operation)()) {
        // The member pointer is called through the screen found, so overrides run: "UIScreen.Open"
        // with the name "OptionsMenu" goes through OptionsMenu::Open and refreshes its switches.
        return [operation](ScreenStack& screens, Args a) {
            // The name is looked up at each call, and one that finds no screen does nothing.
            if (UIScreen* s = screens.Find(std::get<std::string>(a[0]))) (s->*operation)();
        };
    };
    auto screenExists = [](ScreenStack& screens, Args a) -> std::string {
        const std::string& name = std::get<std::string>(a[0]);
        // An empty text means the name is accepted; any other is the message that explains the
        // refusal.
        return screens.Find(name) ? "" : "no screen is named \"" + name + "\"";
    };
    for (auto [name, operation] : {std::pair{"UIScreen.Open", &UIScreen::Open},
                                   std::pair{"UIScreen.Close", &UIScreen::Close},
                                   std::pair{"UIScreen.CloseInstant", &UIScreen::CloseInstant}}) {
        // One function serves all three operations, and each name gets the same check on its
        // screen.
        registry.Register<ScreenStack>(name, {ArgKind::Text}, onScreen(operation));
        registry.CheckInScene<ScreenStack>(name, screenExists);
    }

    registry.Bind<&OptionsMenu::Open>("OptionsMenu.Open");
    registry.Bind<&OptionsMenu::ToggleMusic>("OptionsMenu.ToggleMusic");
    registry.Bind<&OptionsMenu::ToggleSFX>("OptionsMenu.ToggleSFX");
    registry.Bind<&OptionsMenu::ToggleNotifications>("OptionsMenu.ToggleNotifications");
    registry.Bind<&OptionsMenu::OpenDiscord>("OptionsMenu.OpenDiscord");
    registry.Bind<&OptionsMenu::OpenCredits>("OptionsMenu.OpenCredits");
    // Only the question is bound here, not ConfirmEraseProgress, so these actions cannot erase
    // anything without the player pressing Erase.
    registry.Bind<&OptionsMenu::AskEraseProgress>("OptionsMenu.AskEraseProgress");

    registry.Bind<&DebugManager::ShowDebugEnabled>("DebugManager.ShowDebugEnabled");
    registry.Bind<&DebugManager::HideDebugEnabled>("DebugManager.HideDebugEnabled");
}

}  // namespace yr
