/*
 * Checks how named tween effects are looked up, kept within range and stripped of movement when
 * the player wants less motion. An unregistered name gives an effect that changes nothing.
 */
#include "platform/TweenRegistry.h"

#include <gtest/gtest.h>

#include "platform/Motion.h"
#include "platform/ParticleEmitter.h"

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
    // At 0.5 seconds the function returns scale -1 and alpha 5, which are held to 0 and 1; the
    // offset passes through as it is.
    TweenEffect e = r.Effect("Wild", 0.5);
    EXPECT_EQ(e.scale, 0.0f);
    EXPECT_EQ(e.alpha, 1.0f);
    EXPECT_EQ(e.offset.y, 4.0f);
    EXPECT_EQ(TweenEffect::Progress(3, 2), 1.0f);
    EXPECT_EQ(TweenEffect::Progress(-1, 2), 0.0f);
}

TEST(TweenRegistryTest, LessMotionKeepsTheFadesAndDropsTheMovement) {
    TweenRegistry r;
    r.Register("SlideIn", [](double elapsed) {
        TweenEffect e;
        e.offset = {30.0f, -20.0f};
        e.scale = 1.4f;
        e.alpha = static_cast<float>(elapsed);
        return e;
    });
    ParticleEmitter sparks;
    // The setting is shared by everything that moves and is looked at on each call, so the effect
    // registered earlier obeys it, and it must be switched back for later tests.
    Motion::SetReduced(true);
    const TweenEffect still = r.Effect("SlideIn", 0.25);
    sparks.Emit(12);
    Motion::SetReduced(false);
    EXPECT_EQ(still.offset.x, 0.0f);
    EXPECT_EQ(still.offset.y, 0.0f);
    EXPECT_EQ(still.scale, 1.0f);
    EXPECT_EQ(still.alpha, 0.25f) << "what fades in still fades in";
    EXPECT_EQ(sparks.TotalBursts(), 0);
    EXPECT_EQ(r.Effect("SlideIn", 0.25).offset.x, 30.0f);
    sparks.Emit(12);
    EXPECT_EQ(sparks.TotalBursts(), 1);
}

}  // namespace
}  // namespace yr
