/*
 * Follows a unit's unlock from the building data to the army tab and its information screen.
 * AddUnitUnlocks joins unlock records with spawn groups into a table of level and rank per unit,
 * EntryData weighs such a pair against the player's own rank and level, and ArmyEntry shows the
 * result and passes on taps. These steps are tested apart with made-up data; the last two tests
 * boot the lobby and check the shipped units, the screen requests and the pictures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "game/data/vo/WeaponVo.h"
#include "game/ui/lobby/ArmyEntry.h"
#include "game/ui/lobby/ArmyInfoWindow.h"
#include "game/ui/lobby/ArmyWindow.h"
#include "game/ui/lobby/ArmyWindowMediator.h"
#include "game/ui/lobby/LobbyScreenTemplates.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/ui/lobby/LobbyTest.h"

namespace sv::test {
namespace {

// Each inner list becomes one spawn group, in order. An empty list still makes a group, which lets
// a test place a unit at a chosen group index.
std::shared_ptr<SpawnerBuildingVo> Spawner(BuildingType type,
                                           std::vector<std::vector<PoolKey>> groups) {
    auto spawner = std::make_shared<SpawnerBuildingVo>();
    spawner->buildingType = type;
    for (const auto& units : groups) {
        SpawnerUnitDataGroup group;
        for (PoolKey key : units) {
            SpawnerUnitData unit;
            unit.unitKey = key;
            group.units.push_back(unit);
        }
        spawner->entitiesToSpawn.push_back(group);
    }
    return spawner;
}

// The two lists are parallel: element i of each together gives the level and rank of one unlock.
// They are stored as given, so a test can pass unequal lengths on purpose.
UnlockConfig Record(BuildingType type, std::vector<std::int32_t> levels,
                    std::vector<std::int32_t> ranks) {
    UnlockConfig record;
    record.buildingType = type;
    record.buildingLevelsEnabledLevel = std::move(levels);
    record.buildingLevelsUnlockRank = std::move(ranks);
    return record;
}

// The sink is attached after the base set-up and removed before the base tear-down, so the counted
// messages come from the test itself.
class ArmyUnlockTableTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Debug::AddSink(log);
    }
    void TearDown() override {
        Debug::RemoveSink(log);
        FrameworkTest::TearDown();
    }
    std::shared_ptr<CapturingLogSink> log = std::make_shared<CapturingLogSink>();
};

TEST_F(ArmyUnlockTableTest, ElementIOpensSpawnGroupIPlusOneAndTheFirstRecordOfAUnitStays) {
    const std::vector<std::shared_ptr<SpawnerBuildingVo>> spawners{
        Spawner(BuildingType::TENT,
                {{PoolKey::Ranger_1_1}, {PoolKey::Brigade_1_2}, {PoolKey::Recon_1_3}}),
        Spawner(BuildingType::TENT, {{}, {PoolKey::Deadeye_3_3}, {}}),
        Spawner(BuildingType::TENT_2, {{}, {PoolKey::Recon_1_3, PoolKey::Pyro_4_2}}),
        Spawner(BuildingType::TANK_HANGAR, {{}, {PoolKey::Tank_1_F}}),
        Spawner(BuildingType::RANK_AREA, {{}, {PoolKey::Rembo_4_3}}),
    };
    // For the first TENT, element 0 (level 1, rank 5) opens group 1 with Brigade_1_2 and element 1
    // (3, 2) opens group 2 with Recon_1_3; element 2 has no group 3 and adds nothing. TENT_2 then
    // offers 7/8 to Recon_1_3, which keeps 3/2, and to Pyro_4_2, which is new.
    const std::vector<UnlockConfig> records{
        Record(BuildingType::RANK_AREA, {0, 9}, {0, 9}),
        Record(BuildingType::TENT, {1, 3, 6}, {5, 2, 4}),
        Record(BuildingType::TENT_2, {7, 7}, {8, 8}),
        Record(BuildingType::TANK_HANGAR, {1, 2}, {1}),
        Record(BuildingType::TENT_3, {0, 1}, {0, 1}),
    };
    UnitUnlockTable table;
    ArmyWindowMediator::AddUnitUnlocks(records, spawners, table);

    // Gives "level/rank" for a unit in the table and "absent" otherwise; find is used because
    // operator[] would insert the missing key and spoil the size check below.
    auto at = [&](PoolKey key) {
        const auto it = table.find(key);
        return it == table.end()
                   ? std::string("absent")
                   : std::to_string(it->second.Level) + "/" + std::to_string(it->second.Rank);
    };
    EXPECT_EQ(at(PoolKey::Ranger_1_1), "absent") << "group 0 is never read";
    EXPECT_EQ(at(PoolKey::Brigade_1_2), "1/5");
    EXPECT_EQ(at(PoolKey::Recon_1_3), "3/2") << "kept over the later record";
    EXPECT_EQ(at(PoolKey::Pyro_4_2), "7/8");
    EXPECT_EQ(at(PoolKey::Deadeye_3_3), "absent") << "only the first spawner of a type is read";
    EXPECT_EQ(at(PoolKey::Tank_1_F), "absent") << "a record with unequal arrays is skipped";
    EXPECT_EQ(at(PoolKey::Rembo_4_3), "absent") << "not a unit spawner";
    // Brigade_1_2, Recon_1_3 and Pyro_4_2 and nothing else, so no stray unit slips in unnoticed.
    EXPECT_EQ(table.size(), 3u);
    // The whole error list is compared: only the unequal arrays are reported, while TENT_3 without
    // a spawner and elements without a group pass silently.
    EXPECT_EQ(log->Lines(LogType::Error),
              (std::vector<std::string>{
                  "Building level and rank array count don't match : TANK_HANGAR"}));
}

TEST(ArmyEntryStateTest, TheRankIsAskedBeforeTheLevel) {
    // Level 3 and rank 2 are needed. At rank 1 and level 0 both fall short and the rank is named;
    // at rank 2 and level 3 both are just met, which counts as unlocked.
    const UnitUnlockData unlock{3, 2};
    const struct {
        int rank;
        int level;
        ArmyEntry::LockedState state;
    } cases[] = {
        {1, 5, ArmyEntry::LockedState::LowRank},
        {1, 0, ArmyEntry::LockedState::LowRank},
        {4, 2, ArmyEntry::LockedState::LowLevel},
        {2, 3, ArmyEntry::LockedState::Unlocked},
    };
    for (const auto& c : cases) {
        const ArmyEntry::Data data = ArmyWindow::EntryData(unlock, c.rank, c.level);
        EXPECT_EQ(data.State, c.state) << "rank " << c.rank << ", level " << c.level;
        // The data carries the level and rank required, not the ones the player has, because the
        // locked text is built from them.
        EXPECT_EQ(data.Level, 3);
        EXPECT_EQ(data.Rank, 2);
    }
}

class ArmyEntryTest : public ArmyUnlockTableTest {};

TEST_F(ArmyEntryTest, ALockedEntryNamesWhatOpensItAndIgnoresTaps) {
    // The entry template has to be registered before Resources::Load can find it under its key.
    RegisterLobbyScreenTemplates();
    UnitVo unit;
    unit.poolKey = PoolKey::Solider_Rifle_F;
    unit.VisualName = "Rifleman";
    // No picture exists under this name, so the test also shows that an entry without one still
    // gets its name, state and button.
    unit.IconPath = "NoSuchIcon";
    const struct {
        ArmyEntry::LockedState state;
        const char* text;
        bool locked;
    } cases[] = {
        {ArmyEntry::LockedState::LowLevel, "Unlocks At Level 3", true},
        {ArmyEntry::LockedState::LowRank, "Unlocks At Rank 2", true},
        {ArmyEntry::LockedState::Unlocked, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto* entry = Object::Instantiate(Resources::Load<GameObject>(ArmyWindow::kEntryTemplate))
                          ->GetComponent<ArmyEntry>();
        std::vector<PoolKey> tapped;
        // Level 3 and rank 2 differ so that a text built from the wrong number is noticed. The
        // callback holds the list by reference, so the button must be pressed within the same pass
        // of the loop.
        entry->SetUp(unit, {c.state, 3, 2}, [&](PoolKey key) { tapped.push_back(key); });
        EXPECT_EQ(entry->entryName->text(), "Rifleman");
        EXPECT_EQ(entry->lockedContainer->activeSelf(), c.locked);
        EXPECT_EQ(entry->lockedText->text(), c.text);
        EXPECT_FLOAT_EQ(entry->entryIcon->alpha(), c.locked ? 0.5f : 1.0f);
        // Invoking the event directly skips the pointer, so a locked entry has to ignore the press
        // itself and cannot rely on being out of reach.
        entry->button->onClick.Invoke();
        EXPECT_EQ(tapped, c.locked ? std::vector<PoolKey>{}
                                   : std::vector<PoolKey>{PoolKey::Solider_Rifle_F});
    }
    // One message for each of the three entries; the key joins the unit's pool key and its icon
    // path.
    EXPECT_EQ(log->Count("Unable to find image with key : Solider_Rifle_F/NoSuchIcon"), 3u);
}

using ArmyWindowTest = LobbyTest;

TEST_F(ArmyWindowTest, TheShippedArmyListsItsUnitsAndOpensTheInformationOfAnOpenOne) {
    LateWorldMap::late = false;
    // Stored before the boot: with two levels finished and the character unclaimed, the arrival
    // would open the character unlock screen over the lobby.
    store->Save(GlobalModel::kCharacterUnlock, true);
    BootLobby(2);
    TapTab("ARMY");
    Step();
    GameObject* infantry = Part(LobbyScreens::Army, "InfantryArea");
    GameObject* vehicles = Part(LobbyScreens::Army, "VehicleArea");
    ASSERT_NE(infantry, nullptr);
    ASSERT_EQ(infantry->transform()->childCount(), 2);
    ASSERT_EQ(vehicles->transform()->childCount(), 1);
    auto* tank = vehicles->transform()->GetChild(0)->GetComponent<ArmyEntry>();
    EXPECT_EQ(tank->entryName->text(), "Light Tank");
    EXPECT_EQ(tank->lockedText->text(), "Unlocks At Rank 1");

    // Drops the requests made by the boot and the tab, so that whatever is listed afterwards comes
    // from the taps on entries.
    openRequests.clear();
    UIDriver::Tap(*tank->gameObject());
    Step();
    EXPECT_TRUE(openRequests.empty()) << "a locked entry";
    UIDriver::Tap(*infantry->transform()->GetChild(0)->gameObject());
    ASSERT_EQ(openRequests.size(), 1u);
    EXPECT_EQ(openRequests[0].PanelKey, LobbyScreens::ArmyInfo);
    // any_cast throws when the parameter holds another type, so this checks the type sent along as
    // well as the unit.
    EXPECT_EQ(std::any_cast<PoolKey>(openRequests[0].PanelParam), PoolKey::Solider_Rifle_F);
    EXPECT_EQ(log->Count("Unable to find image"), 0u) << "every unit of the pack has its picture";
    ExpectScreenGolden(ScreenObject(LobbyScreens::Army), LobbyScreens::Army);
}

using ArmyInfoTest = LobbyTest;

TEST_F(ArmyInfoTest, ShowsTheUnitsNameLifeAndTenSecondsOfDamageAndClosesItsLayer) {
    LateWorldMap::late = false;
    store->Save(GlobalModel::kCharacterUnlock, true);
    BootLobby(2);
    ScreenSignalsExt::Open(screens(), LobbyScreens::ArmyInfo, PoolKey::Solider_Rifle_F);
    Step(3);
    auto* info = ScreenView<ArmyInfoWindow>(LobbyScreens::ArmyInfo);
    ASSERT_NE(info, nullptr);
    std::shared_ptr<WeaponVo> rifle;
    // The expected damage is worked out from the configured weapon, so this check follows a change
    // of the rifle's values; the life of 60 is a fixed number and does not.
    ASSERT_TRUE(Shared<ILevelConfigDataModel>()->GetWeaponConfig(WeaponType::MAUSER_RIFLE, rifle));
    EXPECT_EQ(info->unitName->text(), "Rifleman");
    EXPECT_EQ(info->life->text(), "60");
    EXPECT_EQ(info->damage->text(), std::to_string(rifle->GetDps() * 10));
    ExpectScreenGolden(ScreenObject(LobbyScreens::ArmyInfo), LobbyScreens::ArmyInfo);

    steps.clear();
    Tap(LobbyScreens::ArmyInfo, "Panel/CloseButton");
    Step();
    // The close button clears layer 16, the one this screen shares with the character unlock.
    EXPECT_EQ(steps, (Steps{"clear 16"}));
    EXPECT_EQ(ScreenObject(LobbyScreens::ArmyInfo), nullptr);

    ScreenSignalsExt::Open(screens(), LobbyScreens::ArmyInfo);
    Step(3);
    // The first window went with its layer, so the pointer has to be fetched again before use.
    info = ScreenView<ArmyInfoWindow>(LobbyScreens::ArmyInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->unitName->text(), "") << "no parameter: nothing filled in";
    EXPECT_EQ(info->life->text(), "");
}

}  // namespace
}  // namespace sv::test
