/*
 * Takes the nuke silo from its pool and checks its fire timer, its blinking counter, its button
 * and lid, and the economy event sent when the timer runs out. The Silo helper binds a fresh
 * NukeBuildingVo and keeps it in the fixture, so that tests can edit the record the silo works on.
 * A recorder installed as the analytics SDK collects the events for the test to count.
 */
#include <memory>
#include <vector>

#include "game/entities/buildings/NukeHqBuildingMono.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/entities/buildings/StrikeBuildingTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// Keeps each economy event for inspection; the other analytics calls stay with the base class.
class EconomyRecorder : public LocalPublisherAnalyticsSdk {
public:
    void Economy(const EconomyEvent& event) override { events.push_back(event); }
    std::vector<EconomyEvent> events;
};

class NukeHqBuildingMonoTest : public StrikeBuildingTest {
protected:
    void SetUp() override {
        StrikeBuildingTest::SetUp();
        Sdk::SetAnalytics(analytics);
    }
    void TearDown() override {
        // The SDK slot is global, so it is emptied before the fixture goes away and the recorder
        // does not carry over into another test.
        Sdk::SetAnalytics(nullptr);
        StrikeBuildingTest::TearDown();
    }
    NukeHqBuildingMono& Silo(float remaining) {
        NukeHqBuildingMono* silo = Take<NukeHqBuildingMono>(PoolKey::HQ_NukeBuilding_1);
        EXPECT_NE(silo, nullptr);
        vo = Record<NukeBuildingVo>(1);
        // Indexed by building level: 120 seconds at level 1, 90 at level 2.
        vo->fireTimersInSeconds = {0, 120, 90};
        // Marks the level as already set up. Otherwise an update would start the level's own timer
        // and overwrite the remaining time given here.
        vo->hasSetLevelInitialValues = true;
        vo->remainingTimeToNextFire = remaining;
        Bind(*silo, vo);
        return *silo;
    }
    bool CounterShown(const NukeHqBuildingMono& silo) const {
        return silo.remainingCounter->gameObject()->activeSelf();
    }

    std::shared_ptr<EconomyRecorder> analytics = std::make_shared<EconomyRecorder>();
    std::shared_ptr<NukeBuildingVo> vo;
};

TEST_F(NukeHqBuildingMonoTest, ReachingZeroSendsOneEventEvenWhenItLandsExactlyOnZero) {
    // With steps of 0.02 s the first value ends exactly on zero and the second passes it partway
    // through a step. Both must count as one finish.
    for (const float remaining : {0.02f, 0.05f}) {
        analytics->events.clear();
        NukeHqBuildingMono& silo = Silo(remaining);
        Run(0.2f);
        // The run goes on well past zero, so a single event also shows that later steps do not
        // send it again.
        ASSERT_EQ(analytics->events.size(), 1u) << remaining;
        EXPECT_EQ(analytics->events[0].placement, "nuke");
        EXPECT_EQ(analytics->events[0].transactionName, "");
        ASSERT_EQ(analytics->events[0].received.items.size(), 1u);
        EXPECT_TRUE(analytics->events[0].spent.items.empty());
        EXPECT_FLOAT_EQ(vo->remainingTimeToNextFire, 0.0f);
        EXPECT_EQ(silo.remainingCounter->text, "00:00");
        EXPECT_TRUE(silo.canBeFired());
        // Handed back so that the next round can take a silo from the same pool.
        pool.Return(silo.gameObject());
    }
}

TEST_F(NukeHqBuildingMonoTest, AReadyNukeBlinksUntilTheTimerIsSetAgain) {
    NukeHqBuildingMono& silo = Silo(0.01f);
    Engine::Step(0.02f);
    // The 0.01 s run out within one step and the blink begins with the counter hidden. The samples
    // after it, 0.4 s apart, find it shown and then hidden again.
    EXPECT_FALSE(CounterShown(silo));
    Run(0.4f);
    EXPECT_TRUE(CounterShown(silo));
    Run(0.4f);
    EXPECT_FALSE(CounterShown(silo));
    silo.SetFireTimerWithDelay(90.0f, 10.0f);
    Engine::Step(0.02f);
    EXPECT_TRUE(CounterShown(silo));
    // The timer is set to 90 + 10 = 100 s. One step leaves 99.98, shown as whole seconds rounded
    // down: 99 is 01:39.
    EXPECT_EQ(silo.remainingCounter->text, "01:39");
    Run(1.0f);
    EXPECT_TRUE(CounterShown(silo));
    EXPECT_FALSE(silo.canBeFired());
}

TEST_F(NukeHqBuildingMonoTest, TheFirstUpdateOfALevelStartsTheTimerOfTheBuildingsLevel) {
    NukeHqBuildingMono& silo = Silo(0.0f);
    // Clearing the flag makes the next update count as the first of its level, which loads entry 2
    // of the timers, 90 s. The update after that must leave the 3 s alone.
    vo->hasSetLevelInitialValues = false;
    vo->buildingStatsVo.buildingLevel = 2;
    silo.OnUnitVoUpdated();
    EXPECT_FLOAT_EQ(vo->remainingTimeToNextFire, 90.0f);
    vo->remainingTimeToNextFire = 3.0f;
    silo.OnUnitVoUpdated();
    EXPECT_FLOAT_EQ(vo->remainingTimeToNextFire, 3.0f);
    silo.ResetFireTimerWithDelay(10.0f);
    // A reset replaces the 3 s left with the level's 90 plus the delay of 10.
    EXPECT_FLOAT_EQ(vo->remainingTimeToNextFire, 100.0f);
}

TEST_F(NukeHqBuildingMonoTest, APressedButtonAndAnOpenLidIgnoreRepeats) {
    NukeHqBuildingMono& silo = Silo(30.0f);
    Transform* button = silo.bigRedButton();
    Transform* lid = silo.lidRoot.get();
    const float startY = button->localPosition().y;
    silo.PushButton();
    silo.OpenLid();
    Run(1.1f);
    EXPECT_NEAR(button->localPosition().y, 0.0f, 1e-3f);
    test::ExpectNear(lid->localRotation(), Quaternion::Euler(90, 0, 0));
    const Vector3 at = button->localPosition();
    // Button and lid are moved by hand to places where no press or opening would leave them. A
    // repeated call that animated again would pull them back to 0 and 90 degrees.
    button->SetLocalPosition({at.x, 0.5f, at.z});
    lid->SetLocalRotation(Quaternion::identity());
    silo.PushButton();
    silo.OpenLid();
    Run(1.1f);
    EXPECT_NEAR(button->localPosition().y, 0.5f, 1e-3f);
    test::ExpectNear(lid->localRotation(), Quaternion::identity());
    silo.ReleaseButton();
    silo.CloseLid();
    Run(1.1f);
    // Release returns the button to the height noted before the first press, not to where it was
    // moved by hand.
    EXPECT_NEAR(button->localPosition().y, startY, 1e-3f);
    EXPECT_FALSE(silo.hasPressedButton());
    EXPECT_FALSE(silo.isLidOpen());
}

}  // namespace
}  // namespace sv
