/*
 * Declares the component behind the promo-code pop-up. Its codes and widgets are set from outside,
 * and a widget pointer may stay null, since its uses are checked.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "platform/lang/Translator.h"
#include "telemetry/CheatCode.h"
#include "telemetry/CodeError.h"

namespace yr {

class Button;
class Label;
class Store;
class TextInput;
class UIScreen;

// The promo-code pop-up: a configured code runs its actions once per save; an empty, unknown
// or used code is answered in the error pop-up.
class CheatCodes : public Component, public SceneInstance<CheatCodes> {
  public:
    // These stay in English here; Submit translates the chosen one when it shows it.
    static constexpr const char* kNoCodeText = TrMark("Please enter a code!");
    static constexpr const char* kInvalidCodeText = TrMark("Invalid code, please try again!");
    static constexpr const char* kCodeUsedText = TrMark("You have already activated this code!");

    explicit CheatCodes(Store& store) : store_(store) {}

    void Awake() override;
    void Update() override;
    bool ShowsOnly() const override { return true; }

    void OpenCheatMenu();
    void UpdateInput(std::string code);
    void Submit();
    // Only checks, without marking the code as used.
    CodeError ValidateCode(const std::string& code) const;

    // Must be filled before Awake, which builds the dictionary from it.
    std::vector<CheatCode> cheatCodes;
    // Points into cheatCodes, so that vector must not grow or be replaced after Awake.
    std::map<std::string, const CheatCode*> codeDictionary;
    TextInput* codeInput = nullptr;
    Button* submitButton = nullptr;
    // In order of use, as saved.
    std::vector<std::string> usedCodes;
    std::string currentCode;
    UIScreen* cheatPopup = nullptr;
    UIScreen* errorPopup = nullptr;
    Label* errorText = nullptr;

  private:
    Store& store_;
    void EmptyInput();
};

}  // namespace yr
