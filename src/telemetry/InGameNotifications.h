#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "shell/IBadgeSource.h"
#include "telemetry/OneTimeNotification.h"

namespace yr {

class Button;
class Image;
class Label;
class Store;
class UIScreen;

// The one-time notices on the notification bar with their pop-up, and the bottom-bar badges,
// refreshed once a second. A notice reaches the bar once per save and leaves it for good.
class InGameNotifications : public Component, public SceneInstance<InGameNotifications> {
  public:
    explicit InGameNotifications(Store& store) : store_(store) {}

    struct Badge {
        IBadgeSource* source = nullptr;
        Node* node = nullptr;
    };

    void Awake() override;
    void Start() override;

    void AddNotificationToBar(std::string id);
    void ClearNotification(std::string id);
    void DisplayNotification(std::string id);
    void UpdateBadges();
    bool OnBar(const std::string& id) const;

    std::vector<OneTimeNotification> oneTimeNotifications;
    std::map<std::string, OneTimeNotification*> notificationDictionary;
    std::vector<std::string> usedIDs;
    std::vector<std::string> barIDs;
    std::vector<std::string> addAtStart;  // notices put on the bar at the first start
    std::vector<Badge> badges;

    UIScreen* screen = nullptr;
    Label* bodyText = nullptr;
    Label* titleText = nullptr;
    Label* button1Text = nullptr;
    Label* button2Text = nullptr;
    Image* image = nullptr;
    Button* button1 = nullptr;
    Button* button2 = nullptr;
    // Lays the icons on the bar out again after a change.
    std::function<void()> onBarChanged;

  private:
    Store& store_;
    void SaveLists() const;
    void SetButton(Button* button, Label* text, const ButtonData& data);
    Routine BadgeRoutine();
};

}  // namespace yr
