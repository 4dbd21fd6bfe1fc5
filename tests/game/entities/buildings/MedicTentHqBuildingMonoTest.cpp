/*
 * Builds a medic tent by hand and checks its slot count, its label of wounded and the places it
 * gives to wounded and life savers. The bound MedicTentVo supplies the level and the list of
 * wounded, and the level decides which stretchers and which label are in use. After changing the
 * record the tests call OnUnitVoUpdated so that the tent takes the change in.
 */
#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "tests/game/entities/buildings/HqBuildingTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class MedicTentHqBuildingMonoTest : public HqBuildingTest {
protected:
    // Level L has L stretchers, 1.5 apart along x, and a label; an entrance at z 4.
    MedicTentHqBuildingMono& Tent() {
        return Build<MedicTentHqBuildingMono>(
            3,
            [](ObjectBuilder& level, int index) {
                // The label starts inactive, which is why the test looks it up with inactive
                // children included.
                level.Child("Label").Active(false).Add<TextLabel>();
                for (int i = 0; i < index; ++i) {
                    level.Child("Stretcher_" + std::to_string(i)).At({1.5f * static_cast<float>(i), 0, 0});
                }
            },
            [](ObjectBuilder& root, MedicTentHqBuildingMono& tent) {
                tent.entrancePoint = root.Child("Entrance").At({0, 0, 4}).transform();
                tent.lifeSaverSpawnPos = root.Child("LifeSavers").At({-3, 0, 0}).transform();
                // Build calls this after its level loop and before it activates the object, so
                // levelVisualRoots is already full. Filtering by name prefix keeps the label out
                // of the stretcher list.
                for (const auto& level : tent.levelVisualRoots) {
                    StretchersLevelMap map;
                    for (Transform* child : level->children()) {
                        if (child->gameObject()->name().rfind("Stretcher", 0) == 0) {
                            map.stretchersRoot.emplace_back(child);
                        }
                    }
                    tent.stretchersLevelMaps.push_back(map);
                }
            });
    }
};

TEST_F(MedicTentHqBuildingMonoTest, CountsFreeStretchersAndShowsTheWoundedOnItsLevelsLabel) {
    auto& tent = Tent();
    const auto vo = Record<MedicTentVo>(2);
    vo->woundedSoldierList = {"kept from before"};
    tent.SetVo(vo);
    // A restore keeps no wounded.
    EXPECT_TRUE(vo->woundedSoldierList.empty());
    ASSERT_TRUE(tent.woundedSoldiersText);
    EXPECT_EQ(tent.woundedSoldiersText.get(), tent.levelVisualRoots[2]->GetComponentInChildren<TextLabel>(true));
    EXPECT_EQ(tent.woundedSoldiersText->text, "0");

    vo->woundedSoldierList = {"a", "b"};
    tent.pendingCount = 1;
    // Level 2 has two stretchers; two wounded and one pending make 2 - 2 - 1 = -1. The count is
    // not clamped at zero.
    EXPECT_EQ(tent.availableSlotCount(), -1);
    tent.OnUnitVoUpdated();
    EXPECT_EQ(tent.woundedSoldiersText->text, "2");
}

TEST_F(MedicTentHqBuildingMonoTest, PlacesWoundedOnClampedStretchersAndAtTheEntranceWithoutAny) {
    auto& tent = Tent();
    tent.transform()->SetPosition({10, 0, 0});
    const auto vo = Record<MedicTentVo>(2);
    tent.SetVo(vo);
    // Stretcher 1 sits at local x 1.5 in a tent at x 10, hence 11.5. Index 5 is clamped to that
    // last stretcher and -2 to the first one at x 10.
    test::ExpectNear(tent.GetWoundedSoliderPosition(1), {11.5f, 0, 0});
    test::ExpectNear(tent.GetWoundedSoliderPosition(5), {11.5f, 0, 0});
    test::ExpectNear(tent.GetWoundedSoliderPosition(-2), {10, 0, 0});
    // The life savers' spawn point is at world x 10 - 3 = 7, and index 2 is expected four units
    // further on.
    test::ExpectNear(tent.GetLifeSaverStandPosition(2), {11, 0, 0});

    vo->buildingStatsVo.buildingLevel = 0;
    tent.OnUnitVoUpdated();
    // Level 0 has no stretcher to clamp to, so the position falls back to the entrance, 4 in front
    // of the tent along z.
    test::ExpectNear(tent.GetWoundedSoliderPosition(0), {10, 0, 4});
    EXPECT_EQ(tent.availableSlotCount(), 0);
}

}  // namespace
}  // namespace sv
