// Random: closed integer ranges hit both ends and nothing outside, reals stay in [lo, hi), and
// a seed replays its sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/random.h"

namespace enginetest {
namespace {

using engine::Random;

TEST(RandomTest, IntegersCoverTheirClosedRangeOnlyAndReversedBoundsAreTheSameRange) {
    struct Case {
        int lo, hi;
    };
    const Case cases[] = {{2, 5}, {5, 2}, {-3, 3}, {7, 7}, {INT_MIN, INT_MIN + 1}, {INT_MAX - 1, INT_MAX}};
    Random random;
    random.seed(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        const int lo = c.lo < c.hi ? c.lo : c.hi;
        const int hi = c.lo < c.hi ? c.hi : c.lo;
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.randomInt(c.lo, c.hi);
            ASSERT_GE(value, lo);
            ASSERT_LE(value, hi);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(static_cast<long long>(hi) - lo + 1)) << "every value is drawn";
    }
    // The whole int range draws without overflow and reaches both halves.
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const int value = random.randomInt(INT_MIN, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, RealsStayBelowTheirUpperBoundAndSpreadOverTheRange) {
    Random random;
    random.seed(3);
    float smallest = 10, largest = -10;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.randomReal(-1.0f, 1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LT(value, 1.0f);
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }
    EXPECT_LT(smallest, -0.99f);
    EXPECT_GT(largest, 0.99f);
    // A range so narrow that rounding would land on the upper bound still stays below it.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(random.randomReal(1000.0f, 1000.0001f), 1000.0001f);
}

TEST(RandomTest, ASeedReplaysItsSequence) {
    auto draws = [](std::uint32_t seed) {
        Random random;
        random.seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(random.randomInt(0, 1000)));
            out.push_back(random.random01());
        }
        return out;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

}  // namespace
}  // namespace enginetest
