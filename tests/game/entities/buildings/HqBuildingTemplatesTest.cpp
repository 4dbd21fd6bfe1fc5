/*
 * Registers the HQ building templates, pools them and checks the parts that the templates wire up.
 * A PoolKey becomes a name, the name a prefab, the prefab a pool, and the pool hands out the
 * building under test. The first test goes over the parts that the listed kinds share, then binds
 * a matching record and follows it to the level root and the currency stacker. The second looks at
 * the parts that belong to single kinds.
 */
#include <string>
#include <vector>

#include "game/entities/animation/EffectScripts.h"
#include "game/entities/buildings/HqBuildingUpgradeHolder.h"
#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "game/entities/buildings/MountHqBuildingMono.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "game/entities/buildings/StatueBuildingMono.h"
#include "game/entities/buildings/StorageHqBuildingMono.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/entities/currency/BaseCurrencyStacker.h"
#include "game/entities/interaction/GenericInteractables.h"
#include "game/entities/templates/HqBuildingTemplates.h"
#include "platform/engine/Resources.h"
#include "platform/store/EnumTable.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"

namespace sv {
namespace {

class HqBuildingTemplatesTest : public HqBuildingTest {
protected:
    void SetUp() override {
        HqBuildingTest::SetUp();
        // Has to come before any Take, which loads the prefabs by name.
        RegisterHqBuildingTemplates();
    }
    // A building taken from a pool of its template.
    BaseHqBuildingMono* Take(PoolKey key) {
        // The enum name serves as both pool name and prefab name, so HQ_Tent_1 loads
        // "Prefabs/HQ_Tent_1". Renaming a key without its template would break the lookup.
        const std::string name(Enum<PoolKey>::Name(key));
        // The pool is made on the first request for a name; later requests for it reuse that pool.
        if (!pool.Has(name)) {
            pool.Pool(name, Resources::Load<GameObject>("Prefabs/" + name), 1);
        }
        GameObject* object = pool.Get(name);
        // Null means that the pool gave nothing or that the object has no HQ building behaviour,
        // so callers assert before using the result.
        return object != nullptr ? object->GetComponent<BaseHqBuildingMono>() : nullptr;
    }
};

TEST_F(HqBuildingTemplatesTest, EveryBuildingHasARootPerLevelWithItsUpgradeSlotAndBindsItsWallet) {
    const PoolKey keys[] = {PoolKey::HQ_Tent_1,          PoolKey::HQ_Tent_2,
                            PoolKey::HQ_Tent_3,          PoolKey::HQ_Tent_4,
                            PoolKey::HQ_TankHangar_1,    PoolKey::HQ_Dispanser_1,
                            PoolKey::HQ_RankArea_1,      PoolKey::HQ_ChargeArea_1,
                            PoolKey::HQ_SoliderStack_1,  PoolKey::HQ_Tank_Stack_1,
                            PoolKey::HQ_Heal_Zone_1,     PoolKey::HQ_MedicTent_1,
                            PoolKey::HQ_StorageBox_1,    PoolKey::HQ_MountBuilding_1,
                            PoolKey::HQ_ExchangeBuilding_1, PoolKey::HQ_Statue_1};
    for (PoolKey key : keys) {
        const std::string name(Enum<PoolKey>::Name(key));
        BaseHqBuildingMono* building = Take(key);
        ASSERT_NE(building, nullptr) << name;
        EXPECT_EQ(building->PoolKey(), name);
        // Two roots are the minimum because the record bound below is at level 1 and root 1 is
        // then inspected.
        ASSERT_GE(building->levelVisualRoots.size(), 2u) << name;
        for (const auto& root : building->levelVisualRoots) {
            // Passing true includes inactive children, so the slot parts are found on levels that
            // are not showing too.
            const auto* holder = root->GetComponentInChildren<HqBuildingUpgradeHolder>(true);
            ASSERT_NE(holder, nullptr) << name;
            EXPECT_EQ(holder->lockedRoot->gameObject()->name(), "Locked");
            EXPECT_EQ(holder->unlockedRoot->gameObject()->name(), "Unlocked");
            EXPECT_NE(root->GetComponentInChildren<UpgradeSlotInteractable>(true), nullptr) << name;
        }
        ASSERT_TRUE(building->baseBaseCurrencyStacker) << name;
        // Each kind is bound to the record type chosen for it here. The rfind call at position 0
        // is a starts-with test: HQ_Tent_3 gets a SpawnerBuildingVo, while HQ_MedicTent_1 does not
        // start with HQ_Tent and has its own branch. A key that matches nothing, such as
        // HQ_Statue_1, gets the plain HqBuildingVo. A new kind with its own record type needs a
        // branch here.
        std::shared_ptr<HqBuildingVo> vo = key == PoolKey::HQ_StorageBox_1 ? Record<StorageHqBuildingVo>(1)
                                           : key == PoolKey::HQ_MedicTent_1 ? Record<MedicTentVo>(1)
                                           : key == PoolKey::HQ_MountBuilding_1 ? Record<MountBuildingVo>(1)
                                           : key == PoolKey::HQ_SoliderStack_1 || key == PoolKey::HQ_Tank_Stack_1
                                               ? Record<UnitStackBuildingVo>(1)
                                           : name.rfind("HQ_Tent", 0) == 0 || key == PoolKey::HQ_TankHangar_1
                                               ? Record<SpawnerBuildingVo>(1)
                                               : Record(1);
        building->SetVo(vo);
        EXPECT_EQ(building->hqBuildingVo(), vo) << name;
        EXPECT_TRUE(building->levelVisualRoots[1]->gameObject()->activeSelf()) << name;
        // Compares addresses: the stacker must work on the wallet inside the bound record, not on
        // a copy of it.
        EXPECT_EQ(building->baseBaseCurrencyStacker->currencyVo().get(), &vo->currencyVo) << name;
    }
}

TEST_F(HqBuildingTemplatesTest, KindsCarryTheirAuthoredParts) {
    // The cast gives null for a missing building as well as for one of another kind, so the
    // assertion covers both.
    auto* stack = dynamic_cast<UnitStackingHqBuildingMono*>(Take(PoolKey::HQ_SoliderStack_1));
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->maxWidth, 5);
    EXPECT_FLOAT_EQ(stack->unitOffset.x, 1.2f);
    EXPECT_FLOAT_EQ(stack->unitOffset.y, 1.4f);

    auto* tent = dynamic_cast<MedicTentHqBuildingMono*>(Take(PoolKey::HQ_MedicTent_1));
    ASSERT_NE(tent, nullptr);
    for (std::size_t level = 0; level < tent->stretchersLevelMaps.size(); ++level) {
        // The map at index L holds L stretchers: none at level 0, one at level 1 and so on.
        EXPECT_EQ(tent->stretchersLevelMaps[level].stretchersRoot.size(), level);
    }

    auto* statue = dynamic_cast<StatueBuildingMono*>(Take(PoolKey::HQ_Statue_1));
    ASSERT_NE(statue, nullptr);
    // The size is asserted first because both entries are indexed right after.
    ASSERT_EQ(statue->statueMeshesArray.size(), 2u);
    EXPECT_EQ(statue->statueMeshesArray[0].piecesInOrder.size(), 6u);
    EXPECT_EQ(statue->statueMeshesArray[1].piecesInOrder.size(), 8u);

    auto* spawner = dynamic_cast<SpawnerHqBuildingMono*>(Take(PoolKey::HQ_Tent_1));
    ASSERT_NE(spawner, nullptr);
    // One progress renderer per level root, matched by index, as the check on entry 1 relies on.
    EXPECT_EQ(spawner->spawnProgressRenderers.size(), spawner->levelVisualRoots.size());
    // The clone's links point into the clone.
    EXPECT_EQ(spawner->spawnProgressRenderers[1]->gameObject()->transform()->parent(),
              spawner->levelVisualRoots[1].get());
}

}  // namespace
}  // namespace sv
