#include "platform/TweenRegistry.h"

#include <gtest/gtest.h>

namespace yr {
namespace {

TEST(TweenRegistryTest, UnknownStatesDrawUnchangedAndEffectsStayInRange) {
    TweenRegistry r;
    TweenEffect none = r.Effect("Spin", 0.3);
    EXPECT_EQ(none.scale, 1.0f);
    EXPECT_EQ(none.alpha, 1.0f);
    r.Register("Wild", [](double elapsed) {
        TweenEffect e;
        e.scale = -1;
        e.alpha = static_cast<float>(elapsed) * 10;
        e.offset.y = 4;
        return e;
    });
    EXPECT_TRUE(r.Has("Wild"));
    TweenEffect e = r.Effect("Wild", 0.5);
    EXPECT_EQ(e.scale, 0.0f);
    EXPECT_EQ(e.alpha, 1.0f);
    EXPECT_EQ(e.offset.y, 4.0f);
    EXPECT_EQ(TweenEffect::Progress(3, 2), 1.0f);
    EXPECT_EQ(TweenEffect::Progress(-1, 2), 0.0f);
}

}  // namespace
}  // namespace yr
