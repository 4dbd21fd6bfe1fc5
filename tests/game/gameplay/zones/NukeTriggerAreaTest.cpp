#include <gtest/gtest.h>

#include "game/entities/buildings/NukeHqBuildingMono.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "platform/engine/GameObject.h"
#include "tests/game/gameplay/mounts/MountLevel.h"

namespace sv::test {
namespace {

// The second level, its first tent up: the silo granted and ready, the soldier in its
// trigger area, walking straight at the big red button from outside the area.
class NukeTriggerAreaTest : public MountLevel {
protected:
    void Boot(int freeNukes) {
        ASSERT_TRUE(StartAt(1, freeNukes));
        RaiseFirstTent();
        RunFor(0.5f);
        silo = Building(BuildingType::NUKE_BUILDING)->gameObjectRef->GetComponent<NukeHqBuildingMono>();
        ASSERT_NE(silo, nullptr);
        ASSERT_TRUE(silo->canBeFired());
        StandAt(8.0f);
        EnterArea();
        events.clear();
    }
    void EnterArea() {
        for (auto* area : silo->GetComponentsInChildren<GenericBuildingInteractable>(true)) {
            if (area->interactableType() == InteractableType::NUKE_TRIGGER_AREA) {
                Soldier().InvokeInteractableEnter(*area);
                return;
            }
        }
        ADD_FAILURE() << "the silo has no trigger area";
    }
    // The soldier at `d` from the button, straight out along x away from the silo, for a
    // frame; the button sits at his height so the distance is exact.
    void StandAt(float d) {
        Transform* button = silo->bigRedButton();
        const Vector3 at = Soldier().transform()->position();
        Vector3 pressed = button->position();
        pressed.y = at.y;
        button->SetPosition(pressed);
        Soldier().transform()->SetPosition({pressed.x + d, at.y, pressed.z});
        Step();
    }

    NukeHqBuildingMono* silo = nullptr;
};

struct BandCase {
    float d;
    bool lidOpen;
    bool pressed;
    std::size_t fired;
};

// Walking straight at the button: the lid opens within 6, the button goes down within 2, the
// nuke flies within 1 and only once; the band edges and the gap between 2 and 3 do nothing.
TEST_F(NukeTriggerAreaTest, WalkingAtTheButtonOpensPressesAndFiresOnce) {
    Boot(0);
    const BandCase walk[] = {{7.0f, false, false, 0}, {6.0f, false, false, 0},
                             {5.0f, true, false, 0},  {3.0f, true, false, 0},
                             {2.5f, true, false, 0},  {2.0f, true, false, 0},
                             {1.5f, true, true, 0},   {1.0f, true, true, 0},
                             {0.5f, false, false, 1}, {0.5f, false, false, 1},
                             {1.5f, false, false, 1}, {4.0f, false, false, 1}};
    for (const BandCase& c : walk) {
        StandAt(c.d);
        EXPECT_EQ(silo->isLidOpen(), c.lidOpen) << "at " << c.d;
        EXPECT_EQ(silo->hasPressedButton(), c.pressed) << "at " << c.d;
        EXPECT_EQ(Count("button"), c.fired) << "at " << c.d;
    }
}

// With a free nuke the silo is ready 5 s after the launch and the nuke is spent; without,
// it reloads over its level's timer plus 10 s. Each approach fires once: going farther than
// 6 re-arms it.
TEST_F(NukeTriggerAreaTest, AFreeNukeReadiesTheSiloAgainFiveSecondsLater) {
    Boot(1);
    StandAt(0.5f);
    ASSERT_EQ(Count("button"), 1u);
    EXPECT_EQ(Iap()->GetFreeNukeCount(), 0);
    EXPECT_NEAR(silo->nukeBuildingVo()->remainingTimeToNextFire, 5.0f, 0.05f);
    AddEnemy(Soldier().transform()->position() + Vector3(0.0f, 0.0f, 200.0f));  // one survives
    ASSERT_TRUE(RunUntil([this] { return Count("control on") == 1; }, 15.0f));
    RunFor(5.1f);
    EXPECT_TRUE(silo->canBeFired());
    StandAt(0.5f);
    EXPECT_EQ(Count("button"), 1u) << "standing at the button fires nothing more";
    StandAt(7.0f);
    EnterArea();
    StandAt(0.5f);
    EXPECT_EQ(Count("button"), 2u) << "a new approach fires again";
    const auto& vo = *silo->nukeBuildingVo();
    const auto timer = static_cast<float>(vo.fireTimersInSeconds.at(1));
    EXPECT_NEAR(vo.remainingTimeToNextFire, timer + 10.0f, 0.05f) << "no free nuke left";
}

}  // namespace
}  // namespace sv::test
