#pragma once

namespace yr {

class CenterToObject;

// A pop-off waiting for the next tick in the synced style: the slot and the amount it paid.
struct PopoffData {
    CenterToObject* slot = nullptr;
    double amount = 0.0;
    int item = -1;  // the item that paid; a slot that shows another by the tick shows nothing

    PopoffData() = default;
    PopoffData(CenterToObject* s, double a, int i = -1) : slot(s), amount(a), item(i) {}
};

}  // namespace yr
