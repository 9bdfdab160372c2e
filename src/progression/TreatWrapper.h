#pragma once
#include "board/Rune.h"
#include "board/TreatMatReplacer.h"

namespace yr {

class RuneManager;

// Tints a flat rune picture (a tile or a reward place). Its image gets a material of its own
// before the first tint, so that tinting one picture never changes another.
class TreatWrapper : public TreatMatReplacer {
  public:
    explicit TreatWrapper(const RuneManager& runes) : runes_(runes) {}

    void Awake() override;
    void Replace(const std::string& texture, Color targetHue) override;
    // The rune's own symbol in its tier's colour.
    void ShowRune(RuneEffect effect, Tier tier);
    void SetAlpha(float alpha);

    Image* image = nullptr;
    bool hasBeenSetup = false;

  private:
    const RuneManager& runes_;
    // Makes sure of the image and of its own material.
    bool Ready();
    void Setup();
};

}  // namespace yr
