// Easing curves at their key points.
#include <gtest/gtest.h>

#include "engine/easing.h"

namespace enginetest {
namespace {

using namespace engine;

struct EaseCase {
    const char* name;
    float (*curve)(float);
    float atZero, atHalf, atOne;
    float extremeT;      // where the curve turns (its overshoot or dip)
    float extremeValue;  // the value there
};

TEST(EasingTest, BackCurvesAtZeroHalfOneAndTheirOvershoot) {
    const float s = kBackOvershoot;
    const float s2 = kBackInOutOvershoot;
    // backIn turns at t = 2s / (3 (s + 1)); backOut mirrors it.
    const float tIn = 2 * s / (3 * (s + 1));
    const float dip = tIn * tIn * ((s + 1) * tIn - s);
    const float tInOut = 2 * s2 / (3 * (s2 + 1)) / 2;
    const float u = tInOut * 2;
    const float dipInOut = 0.5f * u * u * ((s2 + 1) * u - s2);
    const EaseCase cases[] = {
        {"linear", linear, 0, 0.5f, 1, 0.5f, 0.5f},
        {"backIn", backIn, 0, -0.0876975f, 1, tIn, dip},
        {"backOut", backOut, 0, 1.0876975f, 1, 1 - tIn, 1 - dip},
        {"backInOut", backInOut, 0, 0.5f, 1, tInOut, dipInOut},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.curve(0.0f), c.atZero);
        EXPECT_NEAR(c.curve(0.5f), c.atHalf, 1e-5f);
        EXPECT_EQ(c.curve(1.0f), c.atOne);  // exactly: eased actions land on their end
        EXPECT_NEAR(c.curve(c.extremeT), c.extremeValue, 1e-5f);
    }
    EXPECT_NEAR(dip, -0.1001f, 1e-3f);          // back-in dips about 10 % below the start
    EXPECT_NEAR(1 - dip, 1.1001f, 1e-3f);       // back-out overshoots about 10 %
    EXPECT_LT(backInOut(tInOut), 0.0f);
    EXPECT_GT(backInOut(1 - tInOut), 1.0f);
}

}  // namespace
}  // namespace enginetest
