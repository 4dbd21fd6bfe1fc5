/*
 * Reports a bare mount as killed and checks that the loss of a plane, but not of a horse, sends
 * the player floating back to the rank area. During the flight he has isGod set and control is
 * taken from him; landing, or the level's end in mid-flight, must undo both. The fixture listens
 * only after the level has started, so the start itself adds nothing to the recorded control
 * changes or camera switches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/entities/animation/EffectScripts.h"
#include "game/entities/mounts/BaseMount.h"
#include "tests/game/gameplay/combat/CombatLevel.h"

namespace sv::test {
namespace {

// A mount of a given kind, shot down.
class Wreck : public BaseMount {
public:
    void Move(const Vector3&) override {}
    bool hasDriver() const override { return false; }
    void AttachDriver(PlayerSoldier&) override {}
    void DetachCurrentDriver() override {}
};

class ParachutePlayerBackToBaseCommandTest : public CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        // Each change is kept in order, so comparing with {false, true} also rules out taking or
        // returning control twice.
        Get<GameplaySignals>()->SetAllowPlayerControl.AddListener(
            [this](bool allowed) { control.push_back(allowed); });
        Get<CameraSignals>()->SwitchToPlayerCamera.AddListener([this] { ++landed; });
        player = Get<IRuntimeUnitModel>()->GetPlayer();
    }
    void ShootDown(MountType type) {
        auto* mount = GameObject::Create("Wreck")->AddComponent<Wreck>();
        // The type is set before the signal goes out, since it is what tells a plane from a horse.
        mount->mountType = type;
        Get<MountSignals>()->OnMountKilled.Dispatch(Ref<BaseMount>(mount));
    }
    bool Floating() const { return FindObjectOfType<Parachute>() != nullptr; }
    template <class T>
    static T* FindObjectOfType() {
        // Goes through the root objects of each loaded scene and returns the first match. The true
        // argument includes inactive children, so a parachute that is merely switched off still
        // counts as floating.
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
                if (T* found = root->GetComponentInChildren<T>(true)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    std::shared_ptr<UnitVo> player;
    std::vector<bool> control;
    int landed = 0;
};

TEST_F(ParachutePlayerBackToBaseCommandTest, ThePilotFloatsBackToTheRankAreaUnhurtAndOutOfHand) {
    ShootDown(MountType::HORSE);
    EXPECT_TRUE(control.empty()) << "only the plane";
    const Vector3 rankArea = Get<IRuntimeHqModel>()
                                 ->GetBuildingByType(BuildingType::RANK_AREA)
                                 ->gameObjectRef->transform()
                                 ->position();
    // He starts about 36 m away (20 up and 30 to the side), so ending within 0.1 m of the area
    // proves that he was carried there.
    Component<BaseUnitMono>(player)->transform()->SetPosition(rankArea + Vector3(0, 20, -30));
    ShootDown(MountType::PLANE);
    Step();
    EXPECT_TRUE(player->unitStatsVo.isGod);
    EXPECT_EQ(control, std::vector<bool>{false});
    EXPECT_TRUE(Floating());
    // The plane's loss switches to the player camera at once; the landing, once more.
    ASSERT_TRUE(RunUntil([this] { return landed > 1; }, 30.0f));
    EXPECT_LT(Vector3::Distance(Component<BaseUnitMono>(player)->transform()->position(), rankArea),
              0.1f);
    EXPECT_FALSE(player->unitStatsVo.isGod);
    EXPECT_EQ(control, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Floating());
}

TEST_F(ParachutePlayerBackToBaseCommandTest, LeavingTheLevelMidFlightGivesThePlayerBack) {
    Component<BaseUnitMono>(player)->transform()->SetPosition({0, 30, -60});
    ShootDown(MountType::PLANE);
    RunFor(0.5f);
    // Without a flight under way the checks below would prove nothing, so the test stops here if
    // it has not begun.
    ASSERT_TRUE(player->unitStatsVo.isGod);
    // No step follows, so the player must be given back inside this dispatch and not on a later
    // frame.
    Get<LevelSignals>()->LevelSuccess.Dispatch();
    EXPECT_FALSE(player->unitStatsVo.isGod);
    EXPECT_EQ(control, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace sv::test
