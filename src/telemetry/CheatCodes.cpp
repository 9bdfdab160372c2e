/*
 * Runs the promo-code pop-up from typing to reward. Update carries the typed text into
 * currentCode, which Submit checks with ValidateCode; a good code runs its actions and joins the
 * saved used list, and a refused one opens the error pop-up. Both outcomes empty the input.
 */
#include "telemetry/CheatCodes.h"

#include <algorithm>

#include "foundation/PackedText.h"
#include "foundation/Store.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/TextInput.h"
#include "platform/lang/Translator.h"
#include "shell/UIScreen.h"
#include "telemetry/TelemetryKeys.h"

namespace yr {

void CheatCodes::Awake() {
    RegisterInstance(this);
    const std::string stored = store_.GetString(kCheatCodesKey, "");
    if (!stored.empty()) usedCodes = packed::Split(stored, ',');
    // When two entries share a code, the first one listed wins.
    for (const CheatCode& code : cheatCodes)
        if (!codeDictionary.contains(code.code)) codeDictionary[code.code] = &code;
    if (submitButton) submitButton->interactable = false;
}

void CheatCodes::Update() {
    // The input has no change event: follow its text as the player types.
    if (codeInput && codeInput->text != currentCode) UpdateInput(codeInput->text);
}

void CheatCodes::OpenCheatMenu() {
    if (cheatPopup) cheatPopup->Open();
    EmptyInput();
    if (codeInput) codeInput->focused = true;
}

void CheatCodes::UpdateInput(std::string code) {
    currentCode = std::move(code);
    // Written only when different, so a text that came from the input is not set on it again.
    if (codeInput && codeInput->text != currentCode) codeInput->text = currentCode;
    if (submitButton) submitButton->interactable = !currentCode.empty();
}

CodeError CheatCodes::ValidateCode(const std::string& code) const {
    if (code.empty()) return CodeError::NoCode;
    // Used codes are tested before unknown ones, so a code that has since left the configured list
    // is still answered as used.
    if (std::find(usedCodes.begin(), usedCodes.end(), code) != usedCodes.end())
        return CodeError::CodeUsed;
    if (!codeDictionary.contains(code)) return CodeError::InvalidCode;
    return CodeError::NoError;
}

void CheatCodes::Submit() {
    const CodeError error = ValidateCode(currentCode);
    if (error == CodeError::NoError) {
        // A copy, because the actions could change currentCode before the code is put on the used
        // list.
        const std::string code = currentCode;
        codeDictionary.at(code)->Trigger();
        usedCodes.push_back(code);
        EmptyInput();
        if (cheatPopup) cheatPopup->Close();
        // The list is joined with commas and split at them in Awake, so a code must not contain
        // one.
        store_.SetString(kCheatCodesKey, packed::Join(usedCodes, ','));
        store_.Save();
        return;
    }
    if (errorText)
        errorText->text = Tr(error == CodeError::NoCode        ? kNoCodeText
                             : error == CodeError::InvalidCode ? kInvalidCodeText
                                                               : kCodeUsedText);
    if (errorPopup) errorPopup->Open();
    EmptyInput();
}

void CheatCodes::EmptyInput() {
    // The input and currentCode are emptied together, so Update finds no difference; the submit
    // button goes off too.
    if (codeInput) codeInput->text.clear();
    UpdateInput("");
}

}  // namespace yr
