/*
 * Gives a rune picture its symbol, tint and opacity through its own image parameters. The setup
 * runs once, in Awake or on the first tint or fade, whichever finds the image first.
 */
#include "progression/TreatWrapper.h"

#include "platform/Image.h"
#include "progression/RuneManager.h"

namespace yr {

void TreatWrapper::Awake() {
    if (!image) image = GetComponent<Image>();
    if (!hasBeenSetup) Setup();
}

// With no image yet, hasBeenSetup stays false, so the next call through Ready tries again.
void TreatWrapper::Setup() {
    if (!image) return;
    // The image's own parameters start from the shared look: the untinted symbol, opaque.
    image->colours.erase("_TargetHue");
    image->textures.erase("_Texture");
    image->SetFloat("_Alpha", 1.0f);
    hasBeenSetup = true;
}

bool TreatWrapper::Ready() {
    if (!image) image = GetComponent<Image>();
    if (image && !hasBeenSetup) Setup();
    return image != nullptr;
}

void TreatWrapper::Replace(const std::string& texture, Color targetHue) {
    if (Ready()) GetReplacement(*image, texture, targetHue);
}

void TreatWrapper::ShowRune(RuneEffect effect, Tier tier) {
    Replace(runes_.GetTierSymbol(effect, tier), runes_.GetTierColour(tier));
}

void TreatWrapper::SetAlpha(float alpha) {
    if (Ready()) GetAlphaMat(*image, alpha);
}

}  // namespace yr
