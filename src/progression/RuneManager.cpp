/*
 * Keeps the player's stock of runes as a count per effect and tier, and moves runes between that
 * stock and the slots of the board. Awake indexes the templates, fills the table with zeros and
 * then loads the stored counts over them. Crafting, equipping and removing change the table and
 * write it back to the store, while AddRune alone changes only memory. Equipping and removing also
 * pass through StoreBoardRunes, so the board's record follows the stock. The remaining getters
 * look up an effect's template and fall back to zero or empty text when there is none.
 */
#include "progression/RuneManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "foundation/CurrencyController.h"
#include "foundation/Store.h"
#include "platform/Saturating.h"
#include "platform/lang/Translator.h"
#include "platform/lang/UpperCase.h"
#include "progression/ColourHelper.h"
#include "progression/RuneKeys.h"
#include "progression/SlotMenu.h"

namespace yr {
namespace {

// The whole text must be one number that fits an int: "12x" fails because parsing stops early, and
// empty or too large input fails too. The output may be changed even when the result is false.
bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Empty parts in the middle are kept but a trailing one is not: "a##b" gives three parts, "a#"
// one, and empty text none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) parts.push_back(part);
    return parts;
}

// The tier as the treat's name begins with it.
const char* TierWord(Tier tier) {
    switch (tier) {
        case Tier::Uncommon:
            return TrMark("UNCOMMON");
        case Tier::Rare:
            return TrMark("RARE");
        case Tier::Epic:
            return TrMark("EPIC");
        case Tier::Legendary:
            return TrMark("LEGENDARY");
        default:
            return TrMark("COMMON");
    }
}

}  // namespace

// Effects can be cast from stored integers, so a value outside the enumeration is possible and is
// tested at both ends.
bool IsKnownEffect(RuneEffect effect) {
    return static_cast<int>(effect) >= 0 && static_cast<int>(effect) < kRuneEffectCount;
}

bool IsKnownTier(Tier tier) {
    return static_cast<int>(tier) >= 0 && static_cast<int>(tier) < kTierCount;
}

void RuneManager::Awake() {
    RegisterInstance(this);
    for (const RuneTemplate& t : allRunes) runeTemplates.emplace(t.runeEffect, t);  // first wins
    SetupDictionary();
    Load(store_.GetString(kRuneInventoryKey, ""));
}

// An existing count is left alone by try_emplace, so a second call would not wipe the stock.
void RuneManager::SetupDictionary() {
    for (int e = 0; e < kRuneEffectCount; ++e)
        for (int t = 0; t < kTierCount; ++t)
            inventoryMatrix[static_cast<RuneEffect>(e)].try_emplace(static_cast<Tier>(t), 0);
}

// The range test comes before the lookup, because operator[] would otherwise add an entry for an
// unknown pair. Callers must handle null.
int* RuneManager::Count(RuneEffect effect, Tier tier) {
    if (!IsKnownEffect(effect) || !IsKnownTier(tier)) return nullptr;
    return &inventoryMatrix[effect][tier];
}

// Uses find so that a const lookup adds nothing; an unknown pair counts as zero.
int RuneManager::GetCount(RuneEffect effect, Tier tier) const {
    auto e = inventoryMatrix.find(effect);
    if (e == inventoryMatrix.end()) return 0;
    auto t = e->second.find(tier);
    return t == e->second.end() ? 0 : t->second;
}

// An unknown pair is ignored, and a full count stays at its limit instead of wrapping round. The
// caller has to save.
void RuneManager::AddRune(RuneEffect effect, Tier tier) {
    if (int* count = Count(effect, tier)) *count = saturating::Add(*count, 1);
}

bool RuneManager::GetCanCraft(RuneEffect effect, Tier tier) const {
    if (!IsKnownEffect(effect) || !IsKnownTier(tier)) return false;
    // Common has no tier below it, so it costs gems; every other tier uses up kCraftCount runes of
    // the tier just beneath.
    if (tier == Tier::Common) {
        return currency_.currentGems >= kCommonPrice;
    }
    return GetCount(effect, static_cast<Tier>(static_cast<int>(tier) - 1)) >= kCraftCount;
}

bool RuneManager::CraftRune(RuneEffect effect, Tier tier) {
    // This check also protects the steps below: the effect and tier are known, so Count is not
    // null, and the stock cannot drop below zero.
    if (!GetCanCraft(effect, tier)) return false;
    if (tier == Tier::Common) {
        currency_.AddCurrency(Currency::Gems, -kCommonPrice);
    } else {
        *Count(effect, static_cast<Tier>(static_cast<int>(tier) - 1)) -= kCraftCount;
    }
    int* made = Count(effect, tier);
    *made = saturating::Add(*made, 1);
    Save();
    return true;
}

void RuneManager::EquipRune(CenterToObject* slot, RuneEffect effect, Tier tier, int index) {
    int* count = Count(effect, tier);
    // A position above the slot's level is still locked.
    if (slot && count && *count > 0 && index >= 0 && index <= slot->SlotLevel() &&
        index < CenterToObject::kRunePositions) {
        // The replaced rune returns to the stock before the new one is taken. Swapping a rune for
        // its own kind with 1 in stock goes to 2 and back to 1. A slot level of 2 opens positions
        // 0, 1 and 2.
        if (auto old = slot->GetRune(index)) AddRune(old->runeEffect, old->runeTier);
        --*count;
        slot->SetRune(index, Rune(effect, tier));
        if (board_.Options().showRunes) slot->RefreshRunes();
        StoreBoardRunes(slot);
    }
    Save();
}

// Without a slot or a rune at the position, nothing changes and nothing is saved.
void RuneManager::RemoveRune(CenterToObject* slot, int index) {
    if (!slot) return;
    auto old = slot->GetRune(index);
    if (!old) return;
    AddRune(old->runeEffect, old->runeTier);
    slot->RemoveRune(index);
    slot->RefreshRunes();
    StoreBoardRunes(slot);
    Save();
}

// For callers that know a slot by its number; a number without a slot does nothing.
void RuneManager::EquipRuneAt(int slotIndex, RuneEffect effect, Tier tier, int index) {
    if (CenterToObject* slot = board_.GetSlot(slotIndex)) EquipRune(slot, effect, tier, index);
}

void RuneManager::RemoveRuneAt(int slotIndex, int index) {
    if (CenterToObject* slot = board_.GetSlot(slotIndex)) RemoveRune(slot, index);
}

void RuneManager::StoreBoardRunes(CenterToObject* slot) {
    // A slot menu open on this slot shows the change at once, whoever made it.
    if (slotMenu && slotMenu->IsOpen() && slotMenu->selectedSlot == slot) slotMenu->Refresh();
    // The board's runes are saved only when the slot is among those in its current view.
    const auto& slots = board_.View().slots;
    if (std::find(slots.begin(), slots.end(), slot) != slots.end()) board_.SaveRunes();
}

const RuneTemplate* RuneManager::TemplateOf(RuneEffect effect) const {
    auto it = runeTemplates.find(effect);
    return it == runeTemplates.end() ? nullptr : &it->second;
}

float RuneManager::GetMagnitude(RuneEffect effect, Tier tier) const {
    const RuneTemplate* t = TemplateOf(effect);
    return t ? t->GetEffectAtTier(tier) : 0.0f;
}

std::string RuneManager::GetDescription(RuneEffect effect, Tier tier) const {
    const RuneTemplate* t = TemplateOf(effect);
    return t ? t->GetDescrptionAtTier(tier) : std::string();
}

// Describes a magnitude given by the caller, such as one that matches no single tier.
std::string RuneManager::GetDescription(RuneEffect effect, float magnitude) const {
    const RuneTemplate* t = TemplateOf(effect);
    return t ? t->GetCustomDescription(magnitude) : std::string();
}

std::string RuneManager::GetFormattedName(RuneEffect effect, Tier tier) const {
    const RuneTemplate* t = TemplateOf(effect);
    // The name is translated first and put in capitals afterwards, since the lookup needs the text
    // as the template has it.
    return Tr("{0} {1} TREAT", Tr(TierWord(tier)), UpperCase(t ? Tr(t->name) : std::string()));
}

std::string RuneManager::GetSymbol(RuneEffect effect) const {
    const RuneTemplate* t = TemplateOf(effect);
    return t ? t->sprite : std::string();
}

std::string RuneManager::GetTierSymbol(RuneEffect effect, Tier tier) const {
    const std::string symbol = GetSymbol(effect);
    // The symbol "rune" with a tier of value 2 gives "rune/2"; without a symbol the result stays
    // empty, with no stray slash.
    return symbol.empty() ? symbol : symbol + "/" + std::to_string(static_cast<int>(tier));
}

// Three runes of effect 1, tier 2 and one of effect 4, tier 0 give "1~2~3#4~0~1". An empty stock
// gives empty text, which Load accepts as nothing to do.
std::string RuneManager::SaveText() const {
    std::vector<std::string> pieces;
    for (const auto& [effect, tiers] : inventoryMatrix)
        for (const auto& [tier, count] : tiers)
            if (count > 0)
                pieces.push_back(std::to_string(static_cast<int>(effect)) + "~" +
                                 std::to_string(static_cast<int>(tier)) + "~" +
                                 std::to_string(count));
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) text += (i ? "#" : "") + pieces[i];
    return text;
}

void RuneManager::Save() {
    store_.SetString(kRuneInventoryKey, SaveText());
}

Color RuneManager::GetTierColour(Tier tier) const {
    return colours_.GetTierColour(tier);
}

// Only the listed pairs are overwritten, so the others keep the zeros set before. A malformed
// piece is skipped without losing the rest, a repeated pair takes its last count, and a negative
// count becomes zero.
void RuneManager::Load(const std::string& text) {
    if (text.empty()) return;
    for (const std::string& piece : Split(text, '#')) {
        std::vector<std::string> parts = Split(piece, '~');
        int effect = 0, tier = 0, count = 0;
        if (parts.size() < 3 || !ParseInt(parts[0], effect) || !ParseInt(parts[1], tier) ||
            !ParseInt(parts[2], count))
            continue;
        // A count of an effect or tier the game does not know has nowhere to go.
        if (int* slot = Count(static_cast<RuneEffect>(effect), static_cast<Tier>(tier)))
            *slot = std::max(count, 0);
    }
}

}  // namespace yr
