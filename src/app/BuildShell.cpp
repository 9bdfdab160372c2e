/*
 * Builds the audio, debug, tall-screen and options parts of a scene from the content files and
 * registers the named actions that drive them. Each builder creates a node, adds its component and
 * fills the component's fields from JSON, with a default where a setting is absent and a call to
 * Fail where a value has the wrong shape. Buttons capture raw pointers to components made in the
 * same build, so they belong to that scene. Registered actions capture no component and look their
 * target up when they run, so they still work after the scene is rebuilt.
 */
#include <functional>

#include "app/Builders.h"
#include "app/WidgetFactory.h"
#include "app/Layout.h"
#include "platform/ActionRegistry.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Content.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "shell/AudioManager.h"
#include "shell/DebugManager.h"
#include "shell/OptionsMenu.h"
#include "shell/SoundPlayer.h"
#include "shell/iPhoneXResolutionHelper.h"

namespace yr {

namespace {

using namespace widgets;

constexpr float kDebugTextZ = 200.0f;
constexpr Vec2 kOptionsButton{510.0f, 40.0f};
constexpr Vec2 kOptionsButtonSize{48.0f, 48.0f};
constexpr Vec2 kRowButton{400.0f, 70.0f};
// Two of these set 210 apart fill the width of one row button: 190 + a gap of 20 + 190 = 400. A
// change to either width means moving the buttons at x -105 and 105 too.
constexpr Vec2 kHalfButton{190.0f, 70.0f};
const char* const kDefaultDiscordUrl = "https://discord.gg/yarrowen";

// ---- Content ----

KeySoundPair ReadKeySound(const ContentReader& r) {
    // A pair read without "pitchRange" keeps the range KeySoundPair starts with. The code after
    // each Fail relies on Fail not returning.
    KeySoundPair pair;
    pair.key = r.Text("key");
    for (const auto& clip : r.Array("clips")) {
        // The type is tested first because get<std::string> throws a plain JSON error on a number
        // or an object, without the reader's message.
        if (!clip.is_string() || clip.get<std::string>().empty())
            r.Fail("every clip must be a non-empty text");
        pair.clips.push_back(clip.get<std::string>());
    }
    // An empty "clips" list passes the loop above without a complaint, so it has to be caught
    // here.
    if (pair.clips.empty()) r.Fail("a sound needs at least one clip");
    if (r.Has("pitchRange")) {
        const auto& range = r.Array("pitchRange");
        // The size comes first in the test, so range[0] and range[1] are looked at only when both
        // exist.
        if (range.size() != 2 || !range[0].is_number() || !range[1].is_number())
            r.Fail("\"pitchRange\" must be two numbers, minimum and maximum");
        pair.pitchRange = {range[0].get<float>(), range[1].get<float>()};
        // 0.9 to 1.1 passes, and so does 1 to 1 for a fixed pitch; 0 to 1 fails on its minimum and
        // 1.1 to 0.9 on its order.
        if (pair.pitchRange[0] <= 0 || pair.pitchRange[0] > pair.pitchRange[1])
            r.Fail("\"pitchRange\" must run from a minimum above 0 to a maximum");
    }
    return pair;
}

// Pairs keep the order of the file. Child is given the index as text, "0" for the first, to tell
// one entry from another.
std::vector<KeySoundPair> ReadSounds(const nlohmann::json& audio) {
    std::vector<KeySoundPair> pairs;
    ContentReader root(audio, "audio.json", "keySoundPairs");
    const auto& list = root.Array("keySoundPairs");
    for (size_t i = 0; i < list.size(); ++i)
        pairs.push_back(ReadKeySound(root.Child(list[i], std::to_string(i))));
    return pairs;
}

// The callers hand this on by reference, so the object has to outlive the call; a temporary would
// leave them with a dangling reference.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    return kEmpty;
}

// A content file, or an empty object when the content has none (every setting defaults).
const nlohmann::json& FileOrEmpty(const Content& content, const std::string& file) {
    return content.Has(file) ? content.File(file) : EmptyObject();
}

const nlohmann::json& Section(const Content& content, const std::string& file,
                              const std::string& key) {
    // Three cases give the empty object: no such file, a file whose top level is not an object,
    // and a missing key. The tests must come before doc[key], which on a const JSON value needs
    // the key to exist. The result refers into the loaded content and is not a copy, so it must
    // not be kept longer than the content.
    const auto& doc = FileOrEmpty(content, file);
    if (!doc.is_object() || !doc.contains(key)) return EmptyObject();
    return doc[key];
}

// ---- Widgets ----

// ---- Managers ----

void BuildAudio(Scene& scene, const Content& content) {
    // Without an audio file the list stays empty, but the manager and both players are still made,
    // so code that uses them finds them.
    std::vector<KeySoundPair> pairs;
    if (content.Has("audio")) pairs = ReadSounds(content.File("audio"));
    Node* node = scene.CreateNode("AudioManager");
    // The sounds go in through the constructor. The other fields are assigned after AddComponent
    // returns, so the constructor cannot see their values.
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
    // Music starts by itself only when the content names a clip.
    music->playOnStart = !music->clip.empty();
    music->SetVolume(static_cast<float>(musicReader.Number("volume", 1.0)));
    audio->musicSource = music;
    // Read back from the player, not from the JSON, so the limit is the volume the player really
    // holds. It must therefore follow SetVolume.
    audio->maxMusicVolume = music->Volume();
}

void BuildDebug(Scene& scene, const Content& content) {
    ContentReader r(Section(content, "options", "debug"), "options.json", "debug");
    auto* debug = scene.CreateNode("DebugManager")->AddComponent<DebugManager>();
    debug->debugEnabled = r.Bool("enabled", false);
    // The list is parsed while the scene is built, so the actions it names are read long before
    // debug starts them. Without "onStart" the component keeps the list it was made with.
    if (r.Has("onStart"))
        debug->onDebugStart =
            ActionList::FromJson(r.Json()["onStart"], "options.json", "debug.onStart");
    Node* textNode = MakeNode(scene, "DebugText", nullptr, {270.0f, 220.0f}, {400.0f, 50.0f});
    textNode->z = kDebugTextZ;
    debug->displayText = textNode->AddComponent<Label>();
    debug->displayText->color = Color::Red();
    // The text starts hidden even when debug is enabled. The manager reaches it through
    // displayText, set above, and needs no search for an inactive node.
    textNode->SetActive(false);
}

// The helper is created even when options.json has no "tallScreen" section; its fields then hold
// their defaults.
void BuildResolutionHelper(Scene& scene, const Content& content) {
    ContentReader r(Section(content, "options", "tallScreen"), "options.json", "tallScreen");
    auto* helper = scene.CreateNode("ResolutionHelper")->AddComponent<iPhoneXResolutionHelper>();
    helper->debug = r.Bool("debug", false);
    if (r.Has("scaleAmount")) {
        const auto& s = r.Array("scaleAmount");
        // The count is tested before the elements, so a list of two fails with the message and
        // s[2] is not read.
        if (s.size() != 3 || !s[0].is_number() || !s[1].is_number() || !s[2].is_number())
            r.Fail("\"scaleAmount\" must be three numbers");
        helper->scaleAmount = {s[0].get<float>(), s[1].get<float>(), s[2].get<float>()};
    }
    if (r.Has("scaleable")) {
        for (const auto& name : r.Array("scaleable")) {
            if (!name.is_string()) r.Fail("\"scaleable\" must list node names");
            // Only the names are stored. The nodes need not exist yet, which matters because
            // BuildShell makes the screens after this helper.
            helper->scaleableUINames.push_back(name.get<std::string>());
        }
    }
    helper->topBarName = r.Text("topBar", "");
}

// ---- Screens ----

UIScreen* BuildCredits(Scene& scene, Node* screens, const std::string& text) {
    // MakeScreen sets panel through its last argument; the texts and buttons below hang from that
    // node.
    Node* panel = nullptr;
    auto* credits = MakeScreen<UIScreen>(scene, screens, "CreditsPopup", {420.0f, 520.0f}, panel);
    MakeText(scene, "CreditsTitle", panel, {0.0f, -210.0f}, {380.0f, 50.0f}, "Credits", 34.0f);
    MakeText(scene, "CreditsText", panel, {0.0f, -20.0f}, {380.0f, 300.0f}, text, 22.0f);
    MakeButton(scene, "CreditsCloseButton", panel, {0.0f, 200.0f}, kHalfButton, "Close",
               [credits] { credits->Close(); });
    return credits;
}

// Both buttons report to the options menu and neither closes this popup itself, so what happens
// after the answer is decided in OptionsMenu. The menu must exist before this is called, since the
// lambdas keep its pointer.
UIScreen* BuildEraseConfirm(Scene& scene, Node* screens, OptionsMenu* options) {
    Node* panel = nullptr;
    auto* confirm =
        MakeScreen<UIScreen>(scene, screens, "EraseConfirmPopup", {440.0f, 340.0f}, panel);
    MakeText(scene, "EraseConfirmText", panel, {0.0f, -60.0f}, {400.0f, 160.0f},
             "Erase all progress? Gold, gems, smithies and upgrades will be lost for good.", 24.0f);
    MakeButton(scene, "EraseConfirmButton", panel, {-105.0f, 100.0f}, kHalfButton, "Erase",
               [options] { options->ConfirmEraseProgress(); });
    MakeButton(scene, "EraseCancelButton", panel, {105.0f, 100.0f}, kHalfButton, "Keep",
               [options] { options->CancelEraseProgress(); });
    return confirm;
}

OptionsMenu* BuildOptions(Scene& scene, Node* screens, const Content& content) {
    // This reader covers the whole file because "discordUrl" and "credits" sit at its top level,
    // unlike "debug" and "tallScreen", which are sections.
    ContentReader r(FileOrEmpty(content, "options"), "options.json", "options");
    Node* panel = nullptr;
    auto* options =
        MakeScreen<OptionsMenu>(scene, screens, "OptionsMenu", layout::kPanelSize, panel);
    options->discordUrl = r.Text("discordUrl", kDefaultDiscordUrl);
    MakeText(scene, "OptionsTitle", panel, {0.0f, -300.0f}, {400.0f, 60.0f}, "Options", 38.0f);
    Button* music = MakeButton(scene, "MusicToggle", panel, {-105.0f, -190.0f}, kHalfButton,
                               "Music", [options] { options->ToggleMusic(); });
    // The cross is a child of its button, at offset zero and with the button's size, so it covers
    // the button exactly. The other two toggles follow the same pattern, and a resized button
    // needs its marker resized too.
    options->musicDisable =
        MakeMarker(scene, "MusicDisabled", music->GetNode(), {0.0f, 0.0f}, kHalfButton, "cross");
    Button* sound = MakeButton(scene, "SoundToggle", panel, {105.0f, -190.0f}, kHalfButton, "Sound",
                               [options] { options->ToggleSFX(); });
    options->sfxDisable =
        MakeMarker(scene, "SoundDisabled", sound->GetNode(), {0.0f, 0.0f}, kHalfButton, "cross");
    Button* reminders = MakeButton(scene, "NotificationsToggle", panel, {0.0f, -100.0f}, kRowButton,
                                   "Reminders", [options] { options->ToggleNotifications(); });
    options->notificationsDisable = MakeMarker(scene, "NotificationsDisabled", reminders->GetNode(),
                                               {0.0f, 0.0f}, kRowButton, "cross");
    Button* discord = MakeButton(scene, "DiscordButton", panel, {0.0f, -10.0f}, kRowButton,
                                 "Join us on Discord", [options] { options->OpenDiscord(); });
    // The badge sits towards the upper right of its button. Negative y is upward here, as the
    // title at -300 and the close button at 290 show.
    options->discordReward = MakeMarker(scene, "DiscordReward", discord->GetNode(),
                                        {170.0f, -28.0f}, {64.0f, 32.0f}, "badge");
    // This amount is fixed text and is not read from the content, so it has to be kept in step
    // with the reward by hand.
    options->discordReward->AddComponent<Label>()->text = "+5";
    // The left half of this row opens the game settings (made with the board's switches).
    MakeButton(scene, "CreditsButton", panel, {105.0f, 80.0f}, kHalfButton, "Credits",
               [options] { options->OpenCredits(); });
    MakeButton(scene, "EraseProgressButton", panel, {0.0f, 170.0f}, kRowButton, "Erase progress",
               [options] { options->AskEraseProgress(); });
    MakeButton(scene, "OptionsCloseButton", panel, {0.0f, 290.0f}, kHalfButton, "Close",
               [options] { options->Close(); });
    // The popups are made last and under the same root as the menu, not inside its panel. The menu
    // keeps both pointers.
    options->creditsPopup = BuildCredits(scene, screens, r.Text("credits", "Yarrowen"));
    options->eraseConfirmPopup = BuildEraseConfirm(scene, screens, options);
    return options;
}

void BuildScreens(Scene& scene, const Content& content) {
    Node* screens = ScreensRoot(scene);
    // The menu comes before the button that opens it, because the button's lambda captures its
    // pointer. The button has no parent, so it is not part of the menu's panel.
    OptionsMenu* options = BuildOptions(scene, screens, content);
    Node* openButton = MakeButton(scene, "OptionsButton", nullptr, kOptionsButton,
                                  kOptionsButtonSize, "", [options] { options->Open(); })
                           ->GetNode();
    openButton->z = 5.0f;
    openButton->GetComponent<Image>()->sprite = "icon_options";
}

// ---- Actions ----

UIScreen* ScreenNamed(const std::string& name) {
    // Gives null when there is no current scene, no node of that name, or no UIScreen on the node,
    // so callers must test the result. The names are those given by the builders, such as
    // "CreditsPopup".
    Scene* scene = Scene::Current();
    Node* node = scene ? scene->FindNode(name) : nullptr;
    return node ? node->GetComponent<UIScreen>() : nullptr;
}

template <class T>
void WithInstance(void (T::*operation)()) {
    // Does nothing when there is no instance. It fits only member functions that take no arguments
    // and return void.
    if (T* t = T::Instance()) (t->*operation)();
}

}  // namespace

// Builds the audio service, options, debug and screens.
void BuildShell(Scene& scene, const Content& content) {
    // The four builders share only the scene and the content; none passes a result to the next.
    BuildAudio(scene, content);
    BuildDebug(scene, content);
    BuildResolutionHelper(scene, content);
    BuildScreens(scene, content);
}

void RegisterShellActions() {
    auto& registry = ActionRegistry::Global();
    using K = ArgKind;
    using Args = const std::vector<ActionArg>&;
    // The kinds listed in each Register call have to match what its lambda reads: std::get throws
    // when the argument holds another type. Numbers arrive as double and are narrowed to float.
    auto text = [](Args a, size_t i) { return std::get<std::string>(a[i]); };
    auto number = [](Args a, size_t i) { return static_cast<float>(std::get<double>(a[i])); };

    // The capture is by value because text and number are locals of this function, while the
    // registered action is run after it has returned.
    registry.Register("AudioManager.Play", {K::Text, K::Number},
                      [=](Args a) { AudioManager::Play(text(a, 0), number(a, 1)); });
    // The same Play as above, with 1.0 in place of the second argument.
    registry.Register("AudioManager.PlayClipSimple", {K::Text},
                      [=](Args a) { AudioManager::Play(text(a, 0), 1.0f); });
    registry.Register("AudioManager.Fade", {K::Number},
                      [=](Args a) { AudioManager::Fade(number(a, 0)); });
    registry.Register("AudioManager.FadeMusic", {},
                      [](Args) { WithInstance(&AudioManager::FadeMusic); });
    // Written out in full because WithInstance cannot pass an argument.
    registry.Register("AudioManager.TempMute", {K::Bool}, [](Args a) {
        if (auto* audio = AudioManager::Instance()) audio->TempMute(std::get<bool>(a[0]));
    });
    registry.Register("AudioManager.IsolateSFX", {},
                      [](Args) { WithInstance(&AudioManager::IsolateSFX); });
    registry.Register("AudioManager.ReEnableSFX", {},
                      [](Args) { WithInstance(&AudioManager::ReEnableSFX); });

    // The screen is looked up on each run, and a name that matches no screen makes the action do
    // nothing.
    registry.Register("UIScreen.Open", {K::Text}, [=](Args a) {
        if (auto* s = ScreenNamed(text(a, 0))) s->Open();
    });
    registry.Register("UIScreen.Close", {K::Text}, [=](Args a) {
        if (auto* s = ScreenNamed(text(a, 0))) s->Close();
    });
    registry.Register("UIScreen.CloseInstant", {K::Text}, [=](Args a) {
        if (auto* s = ScreenNamed(text(a, 0))) s->CloseInstant();
    });

    // Turns an OptionsMenu method into an action. The method pointer is copied into the inner
    // lambda, and the menu is searched for in the current scene at each run; without a scene or a
    // menu nothing happens.
    auto options = [](void (OptionsMenu::*operation)()) {
        return [operation](Args) {
            Scene* scene = Scene::Current();
            if (auto* menu = scene ? scene->FindObjectOfType<OptionsMenu>() : nullptr)
                (menu->*operation)();
        };
    };
    registry.Register("OptionsMenu.Open", {}, options(&OptionsMenu::Open));
    registry.Register("OptionsMenu.ToggleMusic", {}, options(&OptionsMenu::ToggleMusic));
    registry.Register("OptionsMenu.ToggleSFX", {}, options(&OptionsMenu::ToggleSFX));
    registry.Register("OptionsMenu.ToggleNotifications", {},
                      options(&OptionsMenu::ToggleNotifications));
    registry.Register("OptionsMenu.OpenDiscord", {}, options(&OptionsMenu::OpenDiscord));
    registry.Register("OptionsMenu.OpenCredits", {}, options(&OptionsMenu::OpenCredits));
    // Only the question is registered here. ConfirmEraseProgress and CancelEraseProgress are
    // reached through the popup's buttons.
    registry.Register("OptionsMenu.AskEraseProgress", {}, options(&OptionsMenu::AskEraseProgress));

    registry.Register("DebugManager.ShowDebugEnabled", {},
                      [](Args) { WithInstance(&DebugManager::ShowDebugEnabled); });
    registry.Register("DebugManager.HideDebugEnabled", {},
                      [](Args) { WithInstance(&DebugManager::HideDebugEnabled); });
}

}  // namespace yr
