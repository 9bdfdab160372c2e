#include "board/SteadyRate.h"

namespace yr {

void SteadyRate::Add(double paid) {
    if (count_ == 0 && paid == 0.0) return;  // a board that has not paid yet has no rate yet
    paid_[next_] = paid;
    next_ = (next_ + 1) % kSeconds;
    if (count_ < kSeconds) ++count_;
}

double SteadyRate::Rate() const {
    if (count_ == 0) return 0.0;
    double sum = 0.0;
    for (int i = 0; i < count_; ++i) sum += paid_[i];
    return sum / count_;
}

}  // namespace yr
