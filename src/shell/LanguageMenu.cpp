/*
 * Marks the language in use each time the menu opens, and on a choice stores the new code and
 * hands it to onChosen, which does the actual switching.
 */
#include "shell/LanguageMenu.h"

#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/lang/LanguageChoice.h"
#include "platform/lang/Translator.h"
#include "shell/AudioManager.h"

namespace yr {
namespace {

const Color kInUse = Color::FromHex(0x5FBF5A);

}  // namespace

void LanguageMenu::Open() {
    const std::string& current = Translator::Current().Code();
    for (Entry& entry : entries) {
        const bool inUse = entry.code == current;
        if (entry.mark) entry.mark->color = inUse ? kInUse : Color::White();
        if (entry.tick) entry.tick->SetActive(inUse);
    }
    UIScreen::Open();
}

void LanguageMenu::Choose(const std::string& code) {
    AudioManager::Play("Click", 1.0f);
    // The language already in use only closes the menu: nothing is stored and onChosen is not
    // called.
    if (code == Translator::Current().Code()) {
        Close();
        return;
    }
    Services::Prefs().SetString(LanguageChoice::kPreferenceKey, code);
    if (onChosen) onChosen(code);
}

}  // namespace yr
