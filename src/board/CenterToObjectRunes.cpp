/*
 * Keeps the runes held in a slot's fixed positions, turns them into the slot's income, spawn and
 * double-chance figures, and shows them as badges. Setting or removing a rune recomputes the
 * figures but leaves the badges alone, so RefreshRunes has to follow for the change to show;
 * LoadRunes does both itself. The saved form is one text with '#' between positions.
 */
#include <sstream>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"
#include "board/RuneBook.h"
#include "board/TreatDisplay.h"
#include "platform/Node.h"

namespace yr {

void CenterToObject::UpgradeSlotLevel() {
    if (slotLevel < kMaxSlotLevel) ++slotLevel;
}

bool CenterToObject::GetHasRune() const {
    for (const auto& rune : currentRunes) {
        if (rune) return true;
    }
    return false;
}

// A position out of range reads the same as an empty one.
std::optional<Rune> CenterToObject::GetRune(int position) const {
    if (position < 0 || position >= kRunePositions) return std::nullopt;
    return currentRunes[position];
}

void CenterToObject::SetRune(int position, const Rune& rune) {
    if (position < 0 || position >= kRunePositions) return;
    currentRunes[position] = rune;
    SetupRunes();
}

void CenterToObject::RemoveRune(int position) {
    if (position < 0 || position >= kRunePositions) return;
    currentRunes[position].reset();
    SetupRunes();
}

void CenterToObject::SetupRunes() {
    // Back to neutral first, so repeated calls do not stack and runes have no effect while there
    // is no rune book.
    incomeMult = 1.0f;
    doubleChance = 0.0f;
    spawnRate = 1.0f;
    const RuneBook* runes = board_.Hooks().runes;
    if (!runes) return;
    for (const auto& rune : currentRunes) {
        if (!rune) continue;
        // Magnitudes are percentages and add up rather than compound: two Earnings runes of 25
        // give 1 + 0.25 + 0.25 = 1.5.
        float m = runes->GetMagnitude(rune->runeEffect, rune->runeTier) / 100.0f;
        switch (rune->runeEffect) {
            case RuneEffect::Earnings:
                incomeMult += m;
                break;
            case RuneEffect::Haste:
                spawnRate += m;
                break;
            case RuneEffect::Fortune:
                doubleChance += m;
                break;
        }
    }
}

void CenterToObject::RefreshRunes() {
    int shown = 0;
    if (board_.Options().showRunes) {
        const RuneBook* runes = board_.Hooks().runes;
        for (const auto& rune : currentRunes) {
            if (!rune) continue;
            // Badges are packed: the k-th rune present shows in badge k.
            if (TreatDisplay* badge = treatDisplays[shown]) {
                badge->GetNode()->SetActive(true);
                badge->Replace(
                    runes ? runes->GetTierSymbol(rune->runeEffect, rune->runeTier) : std::string(),
                    runes ? runes->GetTierColour(rune->runeTier) : Color::White());
            }
            // Counted even when the badge is null, so later runes keep their badge number.
            ++shown;
        }
    }
    // With showRunes off, shown is still 0 and all badges are hidden.
    for (int k = shown; k < kRunePositions; ++k) {
        if (treatDisplays[k]) treatDisplays[k]->GetNode()->SetActive(false);
    }
}

std::string CenterToObject::SaveRunes() const {
    std::string text;
    for (int p = 0; p < kRunePositions; ++p) {
        // Empty positions keep their separator, so a rune's place survives: of three positions
        // with only the middle filled, the text is '#', the rune, '#'.
        if (p > 0) text += '#';
        if (currentRunes[p]) text += currentRunes[p]->SaveRune();
    }
    return text;
}

void CenterToObject::LoadRunes(const std::string& text) {
    if (text.empty()) {
        for (auto& rune : currentRunes) rune.reset();
    } else {
        std::stringstream pieces(text);
        std::string piece;
        for (int p = 0; std::getline(pieces, piece, '#'); ++p) {
            if (p < kRunePositions && !piece.empty()) currentRunes[p] = Rune::FromText(piece);
        }
    }
    SetupRunes();
    RefreshRunes();
}

}  // namespace yr
