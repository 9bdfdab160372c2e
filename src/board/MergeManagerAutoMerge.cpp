// Board manager: one automatic merge for the auto-merge bonus, and the two list orderings.
#include <algorithm>
#include <map>

#include "board/CenterToObject.h"
#include "board/MergeManager.h"

namespace yr {

bool MergeManager::AutoMerge() {
    // Slots by item index in board order, and the indices in the order first met.
    std::map<int, std::vector<CenterToObject*>> groups;
    std::vector<int> met;
    bool pairFound = false;
    for (CenterToObject* slot : view_.slots) {
        if (!slot || slot->State() != TileState::Active || slot->IsDragging()) continue;
        const int index = slot->ItemIndex();
        if (index >= GetMaxIndex()) continue;  // the last item cannot merge
        auto& group = groups[index];
        if (group.empty()) met.push_back(index);
        group.push_back(slot);
        pairFound = pairFound || group.size() >= 2;
    }
    if (!pairFound) return false;
    for (int index : SortList(met)) {
        const auto& group = groups[index];
        if (group.size() < 2) continue;
        StartRoutine(MergeItems(group[1], group[0]));
        return true;
    }
    return false;
}

namespace {

template <class Better>
std::vector<std::int32_t> TakeInOrder(std::vector<std::int32_t>& list, Better better) {
    std::vector<std::int32_t> ordered;
    ordered.reserve(list.size());
    while (!list.empty()) {
        auto pick = list.begin();
        for (auto it = list.begin(); it != list.end(); ++it)
            if (better(*it, *pick)) pick = it;  // strictly better: the first of equals stays
        ordered.push_back(*pick);
        list.erase(pick);
    }
    return ordered;
}

}  // namespace

std::vector<std::int32_t> MergeManager::SortList(std::vector<std::int32_t>& list) {
    return TakeInOrder(list, [](std::int32_t a, std::int32_t b) { return a > b; });
}

std::vector<std::int32_t> MergeManager::InverseSortList(std::vector<std::int32_t>& list) {
    return TakeInOrder(list, [](std::int32_t a, std::int32_t b) { return a < b; });
}

}  // namespace yr
