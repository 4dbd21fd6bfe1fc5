/*
 * Sends location requests through the gameplay signal and checks which indicator, if any, is up
 * afterwards. Both tests reuse one argument object and change a single field between requests, so
 * a different result comes from that field or from what the request before left open.
 */
#include <gtest/gtest.h>

#include "tests/game/gameplay/tutorials/TutorialLevel.h"

namespace sv::test {
namespace {

class IndicateLocationTest : public TutorialLevel {
protected:
    void SetUp() override {
        TutorialLevel::SetUp();
        tutorialsSeen = true;
        ASSERT_TRUE(StartAt(0));
    }
    void Indicate(const IndicateLocationArgs& args) {
        Get<GameplaySignals>()->IndicateLocation.Dispatch(args);
        // The step comes before any check, so the tests look at the indicator a step after the
        // request.
        Step();
    }
    Transform* Tent() const { return Building(BuildingType::TENT)->gameObjectRef->transform(); }
    Transform* Dispenser() const { return Building(BuildingType::DISPENSER)->gameObjectRef->transform(); }
};

// The soldier stands in only for a missing `from`.
TEST_F(IndicateLocationTest, TheSoldierStandsInOnlyForAMissingFrom) {
    IndicateLocationArgs args;
    args.userPlayerIfFromIsNull = true;
    args.to = Tent();
    args.message = "here";
    args.from = Dispenser();
    Indicate(args);
    ASSERT_TRUE(Indicator().has_value());
    EXPECT_EQ(Indicator()->from.get(), Dispenser());
    EXPECT_EQ(Indicator()->to.get(), Tent());
    EXPECT_EQ(Indicator()->message, "here");

    // The target and message stay set; only the start is emptied, with the fallback flag still on.
    args.from = {};
    Indicate(args);
    EXPECT_EQ(Indicator()->from.get(), Soldier().transform());

    args.userPlayerIfFromIsNull = false;
    Indicate(args);
    EXPECT_EQ(Indicator()->from.get(), nullptr);
}

// A clearing request only closes, whatever else it carries.
TEST_F(IndicateLocationTest, AClearingRequestOnlyCloses) {
    IndicateLocationArgs args;
    args.userPlayerIfFromIsNull = true;
    args.to = Tent();
    args.message = "here";
    Indicate(args);
    ASSERT_TRUE(Indicator().has_value());
    args.clear = true;
    Indicate(args);
    EXPECT_FALSE(Indicator().has_value());
    // The same clearing request again, now with no indicator up.
    Indicate(args);
    EXPECT_FALSE(Indicator().has_value()) << "nor opens";
}

}  // namespace
}  // namespace sv::test
