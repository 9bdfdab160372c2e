#pragma once

namespace yr {

class CenterToObject;

// A pop-off waiting for the next tick in the synced style: the slot and the amount it paid.
struct PopoffData {
    CenterToObject* slot = nullptr;
    double amount = 0.0;

    PopoffData() = default;
    PopoffData(CenterToObject* s, double a) : slot(s), amount(a) {}
};

}  // namespace yr
