#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "board/Rune.h"
#include "board/RuneBook.h"
#include "platform/Component.h"
#include "platform/Singleton.h"
#include "progression/RuneTemplate.h"

namespace yr {

class CenterToObject;
class ColourHelper;
class CurrencyController;
class MergeManager;
class SlotMenu;
class Store;

// The runes (treats) the player holds and has not placed, counted per effect and tier; the
// rune templates; crafting (a Common rune for 25 gems, four of a tier for one of the next);
// and moving runes between the inventory and the board slots. Stored as "runeInv".
class RuneManager : public Component, public SceneInstance<RuneManager>, public RuneBook {
  public:
    RuneManager(Store& store, CurrencyController& currency, MergeManager& board,
                const ColourHelper& colours)
        : store_(store), currency_(currency), board_(board), colours_(colours) {}

    static constexpr int kCommonPrice = 25;  // gems
    static constexpr int kCraftCount = 4;    // runes of the tier below

    void Awake() override;

    int GetCount(RuneEffect effect, Tier tier) const;
    // One more rune, free; the caller saves.
    void AddRune(RuneEffect effect, Tier tier) override;
    bool CraftRune(RuneEffect effect, Tier tier);
    bool GetCanCraft(RuneEffect effect, Tier tier) const;
    // Places a held rune at a position of a slot; a rune already there goes back first.
    void EquipRune(CenterToObject* slot, RuneEffect effect, Tier tier, int index);
    // Takes the rune at a position of a slot back into the inventory.
    void RemoveRune(CenterToObject* slot, int index);
    // The same by board slot index, for scripts and bound buttons.
    void EquipRuneAt(int slotIndex, RuneEffect effect, Tier tier, int index);
    void RemoveRuneAt(int slotIndex, int index);

    float GetMagnitude(RuneEffect effect, Tier tier) const override;
    std::string GetDescription(RuneEffect effect, Tier tier) const;
    std::string GetDescription(RuneEffect effect, float magnitude) const;
    // "RARE HASTE TREAT".
    std::string GetFormattedName(RuneEffect effect, Tier tier) const;
    std::string GetSymbol(RuneEffect effect) const;
    // The symbol with the tier's own shape beside its colour: "rune/haste/2".
    std::string GetTierSymbol(RuneEffect effect, Tier tier) const override;
    std::string GetBackground(RuneEffect effect) const { return GetSymbol(effect); }
    Color GetTierColour(Tier tier) const override;

    void Save() override;
    // The stored text of the inventory.
    std::string SaveText() const;
    void Load(const std::string& text);

    std::vector<RuneTemplate> allRunes;
    std::map<RuneEffect, std::map<Tier, int>> inventoryMatrix;
    std::map<RuneEffect, RuneTemplate> runeTemplates;
    SlotMenu* slotMenu = nullptr;  // an open one on a changed slot is redrawn

  private:
    void SetupDictionary();
    int* Count(RuneEffect effect, Tier tier);
    const RuneTemplate* TemplateOf(RuneEffect effect) const;
    // The board stores its slots' runes with the inventory, so a rune is never in neither;
    // an open slot menu on the slot is redrawn.
    void StoreBoardRunes(CenterToObject* slot);

    Store& store_;
    CurrencyController& currency_;
    MergeManager& board_;
    const ColourHelper& colours_;
};

// Whether an effect or tier read from a script or a save is one the game knows.
bool IsKnownEffect(RuneEffect effect);
bool IsKnownTier(Tier tier);

}  // namespace yr
