/*
 * Checks shipped game data from inside a running mount level: the mount building's record, the
 * template of each listed mount, and the level setups with the promoter's template. The fixture
 * starts the level first, and the tests then take their models from it through Get. Records come
 * from the entity model, while templates are loaded by path or found by type and judged by the
 * components they carry.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPrefabModel.h"
#include "game/entities/buildings/StarterPackPromoterGameObject.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/game/gameplay/mounts/MountLevel.h"

namespace sv::test {
namespace {

class ShippedMountDataTest : public MountLevel {
protected:
    void SetUp() override {
        MountLevel::SetUp();
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // started level.
        ASSERT_TRUE(StartMountLevel());
    }
};

// The mount building sells one mount a level, at a rising price, and hands it out 6 ahead.
TEST_F(ShippedMountDataTest, TheMountBuildingSellsAMountForEachLevel) {
    const auto record = std::dynamic_pointer_cast<MountBuildingVo>(
        Get<IEntityDataModel>()->GetDataFor(PoolKey::HQ_MountBuilding_1));
    ASSERT_TRUE(record);
    // This list and the prices below line up by position: entry 0 is NONE at 0, entry 1 the horse
    // at 30, entry 4 the single motorcycle at 80.
    EXPECT_EQ(record->mountListPerLevel,
              (std::vector<MountType>{MountType::NONE, MountType::HORSE, MountType::MOTORCYCLE,
                                      MountType::JEEP, MountType::MOTORCYCLE_SINGLE}));
    EXPECT_EQ(record->mountPricesPerLevel, (std::vector<std::int32_t>{0, 30, 45, 60, 80}));
    EXPECT_FLOAT_EQ(MountBuildingView().spawnMountDistance, 6.0f);
}

// Every mount's template is a mount unit whose object is the mount of its kind; the turret
// can be walked into.
TEST_F(ShippedMountDataTest, EveryMountTemplateIsARideableMountOfItsKind) {
    const std::array<std::pair<PoolKey, MountType>, 7> mounts{{
        {PoolKey::Mount_Horse_1, MountType::HORSE},
        {PoolKey::Mount_Motorcycle_1, MountType::MOTORCYCLE},
        {PoolKey::Mount_Jeep_1, MountType::JEEP},
        {PoolKey::Mount_MotorcycleSingle_1, MountType::MOTORCYCLE_SINGLE},
        {PoolKey::Mount_Plane_1, MountType::PLANE},
        {PoolKey::Mount_Mech_1, MountType::MECH},
        {PoolKey::Mount_Minigun_1, MountType::MINI_GUN},
    }};
    for (const auto& [key, type] : mounts) {
        // The key's name doubles as the template's path, so Mount_Horse_1 loads
        // Prefabs/Mount_Horse_1; renaming only one of them fails the null check below.
        const std::string name(Enum<PoolKey>::Name(key));
        SCOPED_TRACE(name);
        const auto unit = std::dynamic_pointer_cast<UnitVo>(Get<IEntityDataModel>()->GetDataFor(key));
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->unitType, UnitType::MOUNT);
        EXPECT_GT(unit->unitStatsVo.maxHealth, 0);
        const auto* prefab = Resources::Load<GameObject>("Prefabs/" + name);
        ASSERT_NE(prefab, nullptr);
        const auto* mount = prefab->GetComponent<BaseMount>();
        ASSERT_NE(mount, nullptr);
        EXPECT_EQ(mount->mountType, type);
    }
    // The loop's last entry has already asserted that this same path loads, so the pointer is used
    // without another check.
    const auto* turret = Resources::Load<GameObject>("Prefabs/Mount_Minigun_1");
    const auto* seat = turret->GetComponentInChildren<GenericUnitInteractable>(true);
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->interactableType(), InteractableType::MINI_GUN_MOUNT_INTERACTABLE);
}

// A later level brings enemy miniguns (their turrets are left behind), and the promoter's
// template is among the level's.
TEST_F(ShippedMountDataTest, LaterLevelsBringMinigunsAndThePromoterShips) {
    std::ifstream file(Resources::assetsRoot() / "Data/Config/CD_LevelConfigData.json");
    // Only the number of levels is taken from the file; the placements come from the model.
    const nlohmann::json levels = nlohmann::json::parse(file, nullptr, false)["levels"];
    int firstWithMinigun = -1;
    // The break below leaves only the inner loop; the second condition ends the outer one at the
    // first match.
    for (std::size_t level = 0; level < levels.size() && firstWithMinigun < 0; ++level) {
        for (const EnemyPlacement& placement :
             Get<ILevelConfigDataModel>()->GetLevelSetup(static_cast<std::int32_t>(level)).enemyPlacements) {
            if (placement.enemyPoolKey == PoolKey::Minigun_E) {
                firstWithMinigun = static_cast<int>(level);
                break;
            }
        }
    }
    // Fails for -1, when no level has a minigun, and for 0, when the very first level has one.
    EXPECT_GT(firstWithMinigun, 0);
    auto* promoter = Get<IPrefabModel>()->FindPrefabOfType<StarterPackPromoterGameObject>();
    ASSERT_NE(promoter, nullptr);
    const auto* area = promoter->GetComponentInChildren<GenericGameObjectIntractable>(true);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->interactableType(), InteractableType::STARTER_PACK_PROMOTER);
}

}  // namespace
}  // namespace sv::test
