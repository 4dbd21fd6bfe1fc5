#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/data/meta/ActiveStatBoosts.h"
#include "game/entities/interaction/IInteractable.h"
#include "game/entities/interaction/TriggerUtil.h"
#include "game/entities/units/LeaderEffect.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/ui/UIDriver.h"
#include "tests/game/gameplay/level/SectionLevel.h"

namespace sv::test {
namespace {

class ShippedLevelFightTest : public SectionLevel {
protected:
    // The army at the charge, its button on screen.
    void ReadyToCharge() {
        ASSERT_TRUE(StandAtTheChargeWithAnArmy()) << "the charge button";
        ASSERT_TRUE(RunUntil([] { return OpenScreen("Game/ChargeButton") != nullptr; }, 1.0f));
    }
    PlayerSoldier& Player() { return *Component<PlayerSoldier>(Get<IRuntimeUnitModel>()->GetPlayer()); }
    std::vector<std::shared_ptr<UnitVo>> Soldiers() {
        std::vector<std::shared_ptr<UnitVo>> soldiers;
        for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
            if (unit->team == 0 && unit->isCombatUnit && !unit->unitStatsVo.isControlledByPlayer &&
                unit->gameObjectRef) {
                soldiers.push_back(unit);
            }
        }
        return soldiers;
    }
    bool RunUntilWon(float seconds = 90.0f) {
        bool won = false;
        const ListenerToken token =
            Get<GameplaySignals>()->OnCombatDone.AddListener([&won](bool hasWon) { won = hasWon; });
        const bool done = RunUntil([&won] { return won; }, seconds);
        Get<GameplaySignals>()->OnCombatDone.RemoveListener(token);
        return done;
    }
};

// The first level as shipped: with soldiers in the stack the player steps into the charge
// area, presses the button it shows and his army wins the first section's fight.
TEST_F(ShippedLevelFightTest, TheFirstChargeOfTheFirstLevelIsWon) {
    ReadyToCharge();
    Get<GameplaySignals>()->StartCombat.Dispatch();  // the button's press
    ASSERT_TRUE(RunUntilWon());
    EXPECT_TRUE(LevelData().allEnemyUnitsAreDead());
    EXPECT_EQ(Status(), GameStatus::ON_IDLE);
}

// The button closes inside its own tap; a second tap in that frame finds nothing to press.
TEST_F(ShippedLevelFightTest, TheChargeButtonTakesOneTapAndCloses) {
    ReadyToCharge();
    GameObject* screen = OpenScreen("Game/ChargeButton");
    Transform* button = screen->transform()->Find("ChargeButton");
    ASSERT_NE(button, nullptr);
    int starts = 0;
    const ListenerToken token = Get<GameplaySignals>()->StartCombat.AddListener([&starts] { ++starts; });
    UIDriver::Tap(*button->gameObject());
    UIDriver::Tap(*button->gameObject());
    Get<GameplaySignals>()->StartCombat.RemoveListener(token);
    EXPECT_EQ(starts, 1);
    Step();
    EXPECT_EQ(OpenScreen("Game/ChargeButton"), nullptr);
}

// The shipped soldier's aura reaches 6 m at his first level, set while the aura is still
// switched off; in the fight the soldiers within it are marked and boosted, and the fight's end
// takes it all back.
TEST_F(ShippedLevelFightTest, TheLeaderAuraBoostsTheSoldiersAroundThePlayerForTheFight) {
    ReadyToCharge();
    PlayerSoldier& player = Player();
    player.unitVo()->unitStatsVo.isGod = true;
    ActiveStatBoosts equipment;
    equipment.TroopHealthAura = 40.0;
    player.SetCurrentBoosts(equipment);
    auto* aura = player.GetComponentInChildren<LeaderEffect>(true);
    ASSERT_NE(aura, nullptr);
    ASSERT_FALSE(aura->gameObject()->activeInHierarchy()) << "off outside a fight";
    std::map<std::string, std::vector<std::int32_t>> levels;
    for (const auto& soldier : Soldiers()) {
        levels[soldier->id] = soldier->unitStatsVo.healthLevels;
    }
    ASSERT_EQ(levels.size(), 6u);

    Get<GameplaySignals>()->StartCombat.Dispatch();
    Step();
    ASSERT_TRUE(aura->gameObject()->activeInHierarchy()) << "on for the fight";
    const auto* sphere = dynamic_cast<const SphereCollider*>(aura->triggerUtil->triggerCollider());
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->radius(), 6.0f);

    // The player keeps 4 m behind the first of his soldiers, well inside the aura.
    std::shared_ptr<UnitVo> marked;
    const bool reached = RunUntil(
        [&] {
            for (const auto& soldier : Soldiers()) {
                if (soldier->isLeaderEffect) {
                    marked = soldier;
                    return true;
                }
            }
            const auto soldiers = Soldiers();
            if (!soldiers.empty()) {
                const Vector3 at = soldiers.front()->gameObjectRef->transform()->position();
                player.transform()->SetPosition(at - Vector3(0.0f, 0.0f, 4.0f));
            }
            return false;
        },
        3.0f);
    ASSERT_TRUE(reached) << "no soldier was ever marked";
    auto* unit = Component<BaseUnitMono>(marked);
    EXPECT_FLOAT_EQ(unit->hitChanceMultiplier, player.playerBonusHitChancePercentageMultiplier);
    std::vector<std::int32_t> boosted = levels.at(marked->id);
    for (std::int32_t& level : boosted) {
        level += 40;
    }
    EXPECT_EQ(marked->unitStatsVo.healthLevels, boosted);

    ASSERT_TRUE(RunUntilWon());
    Step();
    EXPECT_FALSE(aura->gameObject()->activeInHierarchy());
    EXPECT_TRUE(aura->units().empty());
    for (const auto& soldier : Soldiers()) {
        SCOPED_TRACE(soldier->id);
        EXPECT_FALSE(soldier->isLeaderEffect);
        EXPECT_FLOAT_EQ(Component<BaseUnitMono>(soldier)->hitChanceMultiplier, 0.0f);
        if (levels.contains(soldier->id)) {
            EXPECT_EQ(soldier->unitStatsVo.healthLevels, levels.at(soldier->id));
        }
    }
}

// The aura rides on the player's body, yet only soldiers feel it: switched on 3 m from the
// charge area, it walks the player into no zone his own body does not touch.
TEST_F(ShippedLevelFightTest, TheLeaderAuraLeadsThePlayerIntoNoZoneAroundHim) {
    ReadyToCharge();
    PlayerSoldier& player = Player();
    player.unitVo()->unitStatsVo.isGod = true;
    const auto area = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::CHARGE_AREA);
    ASSERT_TRUE(area && area->gameObjectRef);
    const auto* zone = area->gameObjectRef->GetComponentInChildren<Collider>();
    ASSERT_NE(zone, nullptr);
    const Bounds bounds = zone->bounds();
    player.transform()->SetPosition(Vector3(bounds.max().x + 3.0f, 0.0f, bounds.center.z));
    Step(3);

    std::vector<std::string> farZones;
    const int token = player.OnInteractableEnter.Add([&](IInteractable& entered) {
        const auto* collider = entered.GetGameObject()->GetComponentInChildren<Collider>();
        if (collider != nullptr &&
            collider->bounds().SqrDistance(player.transform()->position()) > 1.0f) {
            farZones.push_back(entered.GetGameObject()->name());
        }
    });
    Get<GameplaySignals>()->StartCombat.Dispatch();
    RunFor(1.0f);
    player.OnInteractableEnter.Remove(token);
    auto* aura = player.GetComponentInChildren<LeaderEffect>(true);
    ASSERT_NE(aura, nullptr);
    EXPECT_TRUE(aura->gameObject()->activeInHierarchy()) << "on for the fight";
    EXPECT_EQ(farZones, std::vector<std::string>{});
}

}  // namespace
}  // namespace sv::test
