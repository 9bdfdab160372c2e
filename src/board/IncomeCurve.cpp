#include "board/IncomeCurve.h"

#include <algorithm>
#include <cmath>

namespace yr {

double IncomeAtCurvePosition(int n) {
    if (n < 0) return 0.0;
    float x = 0.0f;  // every step stays in single precision
    for (int i = 0; i <= n; ++i) {
        x = std::max(1.0f, (x + 1.0f) * 2.0f);
        if (std::isinf(x)) break;
    }
    return static_cast<double>(x);
}

}  // namespace yr
