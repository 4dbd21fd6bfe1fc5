/*
 * Checks that the shared random facade repeats its draws after the same seed or an engine reset,
 * with and without a source set, and stays within its bounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/store/Random.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

// Mixes float, integer and vector draws, 24 values in all, so two equal lists mean the stream
// advances alike for each kind.
std::vector<float> Draws() {
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(Random::Range(-3.0f, 3.0f));
        out.push_back(static_cast<float>(Random::Range(0, 100)));
        out.push_back(Random::insideUnitSphere().x);
    }
    return out;
}

class RandomFacade : public ::testing::Test {
protected:
    // The source is shared by the whole program, so it is cleared here to keep it from reaching
    // the next test.
    void TearDown() override { Random::SetSource(nullptr); }
};

TEST_F(RandomFacade, OneSeedOneSequence) {
    Random::SetSource(std::make_shared<Pcg32Random>());
    Random::InitState(42);
    const std::vector<float> first = Draws();
    Random::InitState(42);
    EXPECT_EQ(Draws(), first);
    Random::InitState(43);
    EXPECT_NE(Draws(), first);

    // The engine's reset starts every fight from the same place.
    Engine::Reset();
    const std::vector<float> afterReset = Draws();
    Engine::Reset();
    EXPECT_EQ(Draws(), afterReset);
}

TEST_F(RandomFacade, DrawsStayInTheirBounds) {
    Random::SetSource(std::make_shared<Pcg32Random>());
    Random::InitState(7);
    for (int i = 0; i < 1000; ++i) {
        const float v = Random::value();
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
        const float r = Random::Range(0.0f, 1.5f);
        EXPECT_TRUE(r >= 0.0f && r <= 1.5f);
        EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    }
    // A range with equal ends gives that end, although the integer range has no room to draw from.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(RandomFacade, WithoutASourceItDrawsFromItsOwnSeededStream) {
    // With no source set, a reset alone must bring the draws back to the same start.
    Random::SetSource(nullptr);
    Engine::Reset();
    const std::vector<float> first = Draws();
    Engine::Reset();
    EXPECT_EQ(Draws(), first);
}

}  // namespace
}  // namespace sv
