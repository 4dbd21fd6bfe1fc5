#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/data/meta/EquipmentAddress.h"
#include "game/data/models/IGlobalModel.h"
#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// A helmet worn in the lobby reaches the soldier of the next level: the autopilot's state shows
// the soldier's maximum health with and without the helmet's health.
class EquipmentReachesLevel : public ::testing::Test {
protected:
    // Plays until the level is idle and writes the state there, in the data folder `save`.
    nlohmann::json PlayerAfterStart(const std::string& save, const std::string& name) const {
        const std::string state = Path(name + ".json");
        home.Write(name + ".autopilot", "wait until idle limit 30\nstate-out " + state + "\n");
        const GameRun run = Stormvale(home, "--autopilot '" + Path(name + ".autopilot") +
                                                "' --data-dir '" + Path(save) + "' --seed 7");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(state);
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json player =
            nlohmann::json::parse(text.str(), nullptr, false).value("player", nlohmann::json());
        EXPECT_TRUE(player.is_object()) << name << ": " << text.str() << run.output;
        return player;
    }
    // The device's save database of a data folder, holding a worn Common "helmet_ranger".
    void WearHelmet(const std::string& save) const {
        static const SystemClock clock;
        std::filesystem::create_directories(Path(save));
        SqliteSaveStore store(SqliteDatabase::Open(Path(save), clock));
        EquipmentAddress helmet;
        helmet.Type = EquipmentType::Helmet;
        helmet.Rarity = ItemRarityType::Common;
        helmet.ItemId = "helmet_ranger";
        helmet.Index = 0;
        helmet.State = EquipmentState::Equipped;
        store.Save("equipmentInventory", std::vector<EquipmentAddress>{helmet});
        CharacterEquipmentMap worn;
        worn.Set(EquipmentType::Helmet, 0);
        store.Save("characterEquipment", worn);
    }
    std::string Path(const std::string& name) const { return (home.path() / name).string(); }

    const TempFolder home;
};

TEST_F(EquipmentReachesLevel, AWornHelmetAddsItsHealthAndNothingElseChangesTheBase) {
    const nlohmann::json plain = PlayerAfterStart("plain", "plain");
    WearHelmet("worn");
    const nlohmann::json worn = PlayerAfterStart("worn", "worn");
    ASSERT_TRUE(plain.is_object() && worn.is_object());

    // helmet_ranger's Common copy: its base Health 30, no rarity stat below Rare.
    EXPECT_EQ(worn["maxHealth"].get<int>() - worn["baseMaxHealth"].get<int>(), 30) << worn;
    EXPECT_EQ(worn["baseMaxHealth"], plain["maxHealth"]) << plain;
    EXPECT_EQ(plain["maxHealth"], plain["baseMaxHealth"]);
    EXPECT_EQ(worn["bonusDamage"], plain["bonusDamage"]);
    EXPECT_EQ(worn["speed"], plain["speed"]);
    EXPECT_EQ(worn["range"], plain["range"]);
    EXPECT_EQ(worn["auraRadius"], plain["auraRadius"]);

    // The next start of the game reads the same equipment from the same folder. The range is
    // left out: it is drawn from the game's stream, which goes on where the last run left it.
    nlohmann::json again = PlayerAfterStart("worn", "again");
    nlohmann::json first = worn;
    again.erase("range");
    first.erase("range");
    EXPECT_EQ(again, first);
}

// The equipment files are part of the data check: the shipped ones pass, a copy with a stat
// the totals do not know names the file and the field.
TEST(EquipmentDataCheckRun, AnUnknownStatIsNamedWithItsFileAndField) {
    const TempFolder home;
    const GameRun shipped = Stormvale(home, "--check-data");
    EXPECT_EQ(shipped.exitCode, 0) << shipped.output;

    const std::filesystem::path pack = home.path() / "pack";
    std::filesystem::copy(SV_SOURCE_ASSETS, pack, std::filesystem::copy_options::recursive);
    const std::filesystem::path boots = pack / "Data/Config/Equipment/boots_config.json";
    nlohmann::json items = nlohmann::json::parse(std::ifstream(boots));
    items["Items"][1]["Base"]["Data"]["Stat"] = 12;
    std::ofstream(boots, std::ios::trunc) << items.dump(2);
    const GameRun broken = Stormvale(home, "--check-data '" + pack.string() + "'");
    EXPECT_NE(broken.exitCode, 0) << broken.output;
    EXPECT_NE(
        broken.output.find(
            "Data/Config/Equipment/boots_config.json: Items[1].Base.Data.Stat: unknown stat 12"),
        std::string::npos)
        << broken.output;
}

}  // namespace
}  // namespace sv::test
