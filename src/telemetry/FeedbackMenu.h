#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Singleton.h"

namespace yr {

class CurrencyController;
class InGameNotifications;

class Button;
class Label;
class Node;
class TextInput;
class Toggle;
class UIScreen;

// The feedback form: a rating of one to five stars and a comment, posted with the device id.
// Only a post the server accepted pays (5 gems, 15 more with a comment) and clears the
// "feedback" notice; a failed one opens the no-connection dialogue and keeps the form as it was.
// A build without a form address offers neither the form nor the notice.
class FeedbackMenu : public Component, public SceneInstance<FeedbackMenu> {
  public:
    static constexpr int kSendGems = 5;
    static constexpr int kCommentGems = 15;
    static constexpr size_t kCommentShownAfter = 5;
    // The notice that invites feedback, cleared by an accepted post.
    static constexpr const char* kNotice = "feedback";

    FeedbackMenu(CurrencyController& currency, InGameNotifications& notices)
        : currency_(currency), notices_(notices) {}

    void Awake() override { RegisterInstance(this); }
    void Update() override;
    bool ShowsOnly() const override { return true; }

    void OpenMainForm();
    void OnSelectRating();
    void RecalculateGems();
    void Submit();
    void OpenPopup();
    void OpenHighPraisePopup();
    void OpenStorePage();
    void OpenErrorDialogue();
    void CloseErrorDialogue();
    void OpenDiscord();
    void CloseWholeThing();
    std::string GetToggleLevel() const;
    int GetRating() const;
    // Whether this build has a form address: without one the form is never offered.
    bool Collected() const { return !formAddress.empty(); }
    bool Sending() const { return sending_; }

    UIScreen* feedbackScreen = nullptr;
    UIScreen* popupScreen = nullptr;
    UIScreen* failDialogue = nullptr;
    UIScreen* highPraise = nullptr;
    Node* sendingScreen = nullptr;
    std::string formAddress;
    std::string storePageURL;
    std::string inviteURL;
    Button* submitButton = nullptr;
    bool toggleSelected = false;
    std::array<Toggle*, 5> allToggles{};
    TextInput* commentBox = nullptr;
    Node* playStoreIcon = nullptr;
    Node* appleIcon = nullptr;
    Label* gemCount = nullptr;
    std::string uuidSlot = "entry.510431346";
    std::string ratingSlot = "entry.1022167868";
    std::string commentSlot = "entry.1421991761";

  private:
    CurrencyController& currency_;
    InGameNotifications& notices_;
    Routine Post();
    void Finish(bool accepted, int gemsToAdd, int rating);
    bool sending_ = false;
    std::string shownComment_;
};

}  // namespace yr
