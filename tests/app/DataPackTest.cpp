/*
 * Checks the data pack from two sides: what the data check reports about a folder, and what the
 * registered templates and scenes look like once the engine loads them. The fault tests share one
 * path: copy the shipped pack to a temporary folder, change one file, run RunDataCheck into a
 * string stream, then compare the exit code and the printed lines. They rely on the shipped pack
 * giving no fault, so that whatever is printed comes from the change. The template tests skip the
 * folder check: they register first, then look things up through Resources, SceneManager and
 * Physics.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CheckData.h"
#include "framework/pool/BasePoolObject.h"
#include "game/data/enums/PoolKey.h"
#include "game/entities/templates/DataPack.h"
#include "game/entities/templates/EntityTemplates.h"
#include "game/entities/templates/LevelScenes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/RaycastHit.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/support/TempFolder.h"
#include "stormvale/SourceDir.h"

namespace sv {
namespace {

// The newline that ends the text adds no empty entry: "a\nb\n" gives {"a", "b"}, and empty text
// gives no lines. A blank line in the middle is kept and would count as a line of its own.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// What one run returned and printed. The success message is a line here too, so a size of 1 alone
// does not tell a pass from a single fault; the tests compare the exit code or the text as well.
struct CheckOutcome {
    int exitCode;
    std::vector<std::string> lines;
};

class DataPackCheck : public EngineTest {
protected:
    // The two literals are joined at compile time, so STORMVALE_SOURCE_DIR has to be a string
    // literal. Tests read this folder directly or copy from it; edits go to the copies.
    static std::filesystem::path ShippedPack() { return STORMVALE_SOURCE_DIR "/assets"; }

    // Runs the check in this process, with a string stream in place of the console, and takes its
    // return value as the exit code.
    CheckOutcome Check(const std::optional<std::filesystem::path>& folder) {
        std::ostringstream out;
        const int code = RunDataCheck(folder, out);
        return {code, SplitLines(out.str())};
    }

    // A copy of the shipped data pack to break.
    static void CopyPack(const test::TempFolder& pack) {
        // Only these folders reach the copy. If the check comes to depend on another top-level
        // folder, it has to be listed here, or the copies would show faults that the shipped pack
        // does not have. The recursive option brings in nested folders such as
        // Data/Config/LevelSetups.
        for (const char* part : {"Data", "Textures", "Audio", "Meshes", "Planets"}) {
            std::filesystem::copy(ShippedPack() / part, pack.path() / part,
                                  std::filesystem::copy_options::recursive);
        }
    }
    // Parses the whole file, lets `edit` change it in memory and writes it back. Object keys may
    // come out in another order than in the shipped file, but arrays keep theirs, so indices in
    // the expected reports still hold. A missing or malformed file makes the parse throw, which
    // fails the test.
    static void Edit(const test::TempFolder& pack, const std::string& file,
                     const std::function<void(nlohmann::json&)>& edit) {
        const auto path = pack.path() / file;
        nlohmann::json json = nlohmann::json::parse(std::ifstream(path));
        edit(json);
        // The input stream was a temporary and is closed by now. This one is too, so the text is
        // flushed and closed at the end of the statement, before Check reads the file.
        std::ofstream(path) << json.dump(2);
    }

    // For tests that need a single folder; googletest builds a new fixture, and so a new folder,
    // for each test. The tests that loop over cases make their own copy per case instead.
    test::TempFolder pack;
};

// The baseline for the fault tests. Comparing the whole list means that any extra line fails, even
// with exit code 0.
TEST_F(DataPackCheck, TheShippedPackPasses) {
    const CheckOutcome outcome = Check(ShippedPack());
    EXPECT_EQ(outcome.lines, std::vector<std::string>{"data ok"});
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST_F(DataPackCheck, EachFaultIsReportedOnceWithFileAndFieldPath) {
    using nlohmann::json;
    struct Case {
        const char* file;
        std::function<void(json&)> edit;
        // The start of the expected line; text after it is free to change.
        const char* report;
    };
    // The indices and counts come from the shipped data, so changing that data can mean changing
    // them here. Pushing a copy of WeaponList[0] is reported at WeaponList[25] because the list
    // holds 25 weapons, 0 to 24. Dropping one of 5 unlock ranks leaves 4 for the 5 price rows. A
    // fault can also be reported in a file other than the edited one: removing Rewards[16] from
    // chest_reward_config.json shows up in epic_weight_config.json, at the row that refers to it.
    const Case cases[] = {
        {"Data/Config/CD_UpgradeConfig.json", [](json& j) { j["startUpgradeLevel"] = "one"; },
         "Data/Config/CD_UpgradeConfig.json: startUpgradeLevel: expected a whole number"},
        {"Data/Config/CD_HqBuildingPrices.json",
         [](json& j) { j["hqBuildingPricesList"][0]["Key"] = "TENTS"; },
         "Data/Config/CD_HqBuildingPrices.json: hqBuildingPricesList[0].Key: \"TENTS\" is not a "
         "name"},
        {"Data/Config/CD_UnitWeaponConfig.json",
         [](json& j) { j["WeaponList"][1]["damge"] = j["WeaponList"][1]["damage"]; },
         "Data/Config/CD_UnitWeaponConfig.json: WeaponList[1].damge: unknown field"},
        {"Data/Config/CD_UnitWeaponConfig.json",
         [](json& j) { j["WeaponList"].push_back(j["WeaponList"][0]); },
         "Data/Config/CD_UnitWeaponConfig.json: WeaponList[25].weaponType: MAUSER_RIFLE repeats "
         "WeaponList[0]"},
        {"Data/Config/LevelSetups/Setup_01.json",
         [](json& j) { j["levelSetup"]["enemyPlacements"][0]["enemyPoolKey"] = "DogTag"; },
         "Data/Config/LevelSetups/Setup_01.json: levelSetup.enemyPlacements[0].enemyPoolKey: no "
         "template for DogTag"},
        {"Data/Config/CD_LevelConfigData.json",
         [](json& j) { j["levels"][0]["levelSetupName"] = "Setup_99"; },
         "Data/Config/CD_LevelConfigData.json: levels[0].levelSetupName: no setup named "
         "\"Setup_99\""},
        {"Data/Config/CD_HqUnlockConfig.json",
         [](json& j) { j["unlockConfig"][0]["buildingLevelsUnlockRank"].erase(0); },
         "Data/Config/CD_HqUnlockConfig.json: unlockConfig[0].buildingLevelsUnlockRank: has 4 "
         "entries for the 5 price rows of TENT"},
        {"Data/Config/CD_HqBuildingPrices.json",
         [](json& j) { j["hqBuildingPricesList"][0]["Value"][0]["amount"] = 0; },
         "Data/Config/CD_HqBuildingPrices.json: hqBuildingPricesList[0].Value[0].amount: a price "
         "is "
         "more than 0"},
        {"Data/Config/LevelSetups/Setup_03.json",
         [](json& j) { j["levelSetup"]["sceneName"] = "Battlefield_Moon"; },
         "Data/Config/LevelSetups/Setup_03.json: levelSetup.sceneName: no scene named "
         "\"Battlefield_Moon\""},
        {"Data/Config/CD_Ranks.json", [](json& j) { j["rankSprites"][2] = "GUI/Sprites/Nothing"; },
         "Data/Config/CD_Ranks.json: rankSprites[2]: \"GUI/Sprites/Nothing\" is not a loadable "
         "SpriteAsset"},
        {"Data/Config/level_reward_data.json", [](json& j) { j["LevelRewards"] = json::array(); },
         "Data/Config/level_reward_data.json: LevelRewards: needs at least one reward"},
        {"Data/Config/Chest/rare_weight_config.json",
         [](json& j) {
             // A reference, so that the erase changes the document. The case counts on the last
             // row being the filler that is open to every player.
             json& weights = j["Weights"];
             weights.erase(weights.size() - 1);
         },
         "Data/Config/Chest/rare_weight_config.json: Weights: no filler (weight -1) that every "
         "player can get"},
        {"Data/Config/Chest/chest_config.json", [](json& j) { j["Chests"][2]["Value"] = 0; },
         "Data/Config/Chest/chest_config.json: Chests[2].Value: a Epic chest needs a budget "
         "above 0"},
        {"Data/Config/Chest/chest_reward_config.json",
         [](json& j) { j["Rewards"].erase(16); },
         "Data/Config/Chest/epic_weight_config.json: Weights[11].Reward: Equipment has no value"},
        {"Data/Config/Chest/chest_hardcoded_tutorial_config.json",
         [](json& j) { j["HardcodedRewards"][0]["Rewards"][0]["StringTarget"] = "helmet_x"; },
         "Data/Config/Chest/chest_hardcoded_tutorial_config.json: "
         "HardcodedRewards[0].Rewards[0].StringTarget: \"helmet_x\" is neither a rarity nor an "
         "equipment id"},
        {"Data/Config/Chest/chest_hardcoded_shop_config.json",
         [](json& j) { j["HardcodedRewards"][0]["Rewards"][2]["Amount"] = 1001; },
         "Data/Config/Chest/chest_hardcoded_shop_config.json: HardcodedRewards[0].Rewards[2].Amount: "
         "amount 1001 is outside 0 to 1000"},
        {"Data/Config/shop_data.json", [](json& j) { j["ShopPacks"][3]["Product"] = "missing"; },
         "Data/Config/shop_data.json: ShopPacks[3].Product: no product named \"missing\""},
        {"Data/Config/product_data.json", [](json& j) { j["Products"][5]["Cost"] = -1; },
         "Data/Config/product_data.json: Products[5].Cost: a price is not below 0"},
        {"Data/Config/product_data.json", [](json& j) { j["Products"].push_back(j["Products"][0]); },
         "Data/Config/product_data.json: Products[11].ProductId: \"free_bucks\" repeats "
         "Products[0]"},
        {"Data/Config/hardcoded_offer_data.json", [](json& j) { j["Offers"][0]["Position"] = 2; },
         "Data/Config/hardcoded_offer_data.json: Offers[0].Position: expected Top (0) or Bottom (1)"},
        {"Data/Config/mini_shop_data.json",
         [](json& j) { j["MiniShops"][0]["Content"]["OfferDatas"][0]["IapId"] = "not_sold"; },
         "Data/Config/mini_shop_data.json: MiniShops[0].Content.OfferDatas[0].IapId: \"not_sold\" "
         "is not in the store catalogue"},
        {"Data/Config/equipment_section_offers.json",
         [](json& j) { j[0]["Products"][1]["Amount"] = 5000; },
         "Data/Config/equipment_section_offers.json: [0].Products[1].Amount: an amount is from 1 "
         "to 1000"},
    };
    for (const Case& c : cases) {
        // One fixture serves the whole loop, so its set-up does not run between cases. The reset
        // and the fresh copy keep one case's state and edit out of the next.
        Engine::Reset();
        const test::TempFolder copy;
        CopyPack(copy);
        Edit(copy, c.file, c.edit);
        const CheckOutcome outcome = Check(copy.path());
        EXPECT_EQ(outcome.exitCode, 1) << c.report;
        // Exactly one line also shows that the fault does not set off follow-up reports. This has
        // to be an ASSERT, since lines[0] is read next.
        ASSERT_EQ(outcome.lines.size(), 1u) << c.report << "\n"
                                            << testing::PrintToString(outcome.lines);
        EXPECT_TRUE(outcome.lines[0].starts_with(c.report)) << outcome.lines[0];
    }
}

// The rank rises only at the rank area: a level needing a rank the area cannot give by then
// is named with its field, and the first rule that stands in the way.
TEST_F(DataPackCheck, ALevelWhoseRequiredRankCannotBeReachedIsAFault) {
    using nlohmann::json;
    // Finds the rule by building type, though the expected texts name it as unlockConfig[14], so
    // moving the rule breaks those texts. The explicit json& return type matters: a deduced one
    // would return a copy, and the edits would be lost.
    const auto rankArea = [](json& j) -> json& {
        for (json& rule : j["unlockConfig"]) {
            if (rule["buildingType"] == "RANK_AREA") {
                return rule;
            }
        }
        throw std::runtime_error("no rank area rule");
    };
    struct Case {
        std::function<void(json&)> edit;
        // One blocked upgrade is reported once for each level it puts out of reach.
        std::size_t faults;
        const char* first;
    };
    // The later the rank area is blocked, the fewer levels suffer: 9 when blocked at its level 0,
    // 5 at level 2, 1 at level 4. The second case is a circle: rank 3 needs the upgrade from level
    // 2, which itself now asks for rank 3. In the third, the upgrade opens at level index 11, one
    // past index 10, where it is needed.
    const Case cases[] = {
        {[&](json& j) { rankArea(j)["visibleAtPlayerRank"] = 3; }, 9,
         "Data/Config/CD_LevelConfigData.json: levels[2].requiredRankToFinishLevel: rank 1 of "
         "level_03 cannot be reached: the rank area at level 0 is hidden "
         "(Data/Config/CD_HqUnlockConfig.json unlockConfig[14].visibleAtPlayerRank 3)"},
        {[&](json& j) { rankArea(j)["buildingLevelsUnlockRank"][2] = 3; }, 5,
         "Data/Config/CD_LevelConfigData.json: levels[6].requiredRankToFinishLevel: rank 3 of "
         "level_07 cannot be reached: the rank area at level 2 is locked "
         "(Data/Config/CD_HqUnlockConfig.json unlockConfig[14].buildingLevelsUnlockRank[2] 3)"},
        {[&](json& j) { rankArea(j)["buildingLevelsEnabledLevel"][4] = 11; }, 1,
         "Data/Config/CD_LevelConfigData.json: levels[11].requiredRankToFinishLevel: rank 5 of "
         "level_11 cannot be reached: the rank area at level 4 offers no upgrade on level index 10 "
         "(Data/Config/CD_HqUnlockConfig.json unlockConfig[14].buildingLevelsEnabledLevel[4] 11)"},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        const test::TempFolder copy;
        CopyPack(copy);
        // The edit goes into the unlock rules, while the faults are reported against the levels in
        // CD_LevelConfigData.json.
        Edit(copy, "Data/Config/CD_HqUnlockConfig.json", c.edit);
        const CheckOutcome outcome = Check(copy.path());
        EXPECT_EQ(outcome.exitCode, 1) << c.first;
        ASSERT_EQ(outcome.lines.size(), c.faults) << testing::PrintToString(outcome.lines);
        // Compared in full, unlike the prefix match above, so the reason and the rule it names are
        // checked too. It also fixes the order: the lowest blocked level comes first.
        EXPECT_EQ(outcome.lines[0], c.first);
    }
}

TEST_F(DataPackCheck, AFolderThatIsNotThereIsOneFault) {
    // The temporary folder exists but nothing creates "missing" in it, so the path is sure to be
    // absent. The report gives the full path, and no faults for single files follow it.
    const CheckOutcome outcome = Check(pack.path() / "missing");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.lines, std::vector<std::string>{(pack.path() / "missing").string() +
                                                      ": (root): no such folder"});
}

TEST_F(DataPackCheck, ABrokenFileIsReportedOnce) {
    CopyPack(pack);
    // Opening the stream empties the copied file, and the new text stops inside the array, so the
    // parser runs into the end of the file. The rest of the pack stays intact, which leaves this
    // as the only fault.
    std::ofstream(pack.path() / "Data/Config/CD_Prefabs.json")
        << R"({"prefabList": ["Prefabs/DogTag",)";
    const CheckOutcome outcome = Check(pack.path());
    EXPECT_EQ(outcome.exitCode, 1);
    ASSERT_EQ(outcome.lines.size(), 1u);
    EXPECT_TRUE(outcome.lines[0].starts_with("Data/Config/CD_Prefabs.json: (root): malformed JSON"))
        << outcome.lines[0];
}

class DataPackTemplates : public EngineTest {};

TEST_F(DataPackTemplates, EveryPooledKeyHasAPoolableRootNamedAfterIt) {
    RegisterEntityTemplates();
    // Walks the enum itself, so a key added to PoolKey without a matching prefab fails here
    // without any change to the test.
    for (const EnumEntry& entry : Enum<PoolKey>::Entries()) {
        const std::string key(entry.name);
        // The check runs both ways: these three keys must not load a prefab, and each other key
        // must.
        const bool pooled = key != "None" && key != "TestUnit" && key != "Test_Building";
        auto* root = Resources::Load<GameObject>("Prefabs/" + key);
        ASSERT_EQ(root != nullptr, pooled) << key;
        if (root != nullptr) {
            EXPECT_EQ(root->name(), key);
            auto* poolObject = root->GetComponent<IPoolable>();
            ASSERT_NE(poolObject, nullptr) << key;
            EXPECT_EQ(poolObject->PoolKey(), key);
        }
    }
    auto* soldier = Resources::Load<GameObject>("Prefabs/Solider_Rifle_E");
    EXPECT_NE(soldier->transform()->Find("WeaponPos"), nullptr);
}

// Each path of the pack has one registration: a row another table overrode would be dead code.
TEST_F(DataPackTemplates, NoPathIsRegisteredByTwoTables) {
    LogCapture log;
    // The second round shows that registering the same pack again reports nothing either.
    for (int again = 0; again < 2; ++again) {
        EXPECT_TRUE(RegisterDataPack().empty());
    }
    std::vector<std::string> clashes;
    for (const std::string& line : log->Lines(LogType::Error)) {
        // Errors from elsewhere are left out. The clashes are gathered into a list, so a failure
        // prints the lines themselves.
        if (line.starts_with("Resources: ")) {
            clashes.push_back(line);
        }
    }
    EXPECT_EQ(clashes, std::vector<std::string>{});
}

TEST_F(DataPackTemplates, BattlefieldScenesHoldGroundSectionsAndDropPointsAtTheirTop) {
    RegisterLevelScenes();
    SceneManager::LoadScene("Battlefield_Desert");
    Engine::Step(1.0f / 60.0f);
    const Scene scene = SceneManager::GetActiveScene();
    ASSERT_EQ(scene.name(), "Battlefield_Desert");
    std::vector<std::string> names;
    for (const GameObject* object : scene.GetRootGameObjects()) {
        names.push_back(object->name());
    }
    // The order counts as well as the names, since the section below is picked by index.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Ground", "Section_0", "Section_1", "Section_2",
                                        "Section_3", "DropPoint_0", "DropPoint_1", "DropPoint_2"}));
    // Index 2 is Section_1, after Ground and Section_0, so it should lie one spacing along z.
    const GameObject* section = scene.GetRootGameObjects()[2];
    EXPECT_FLOAT_EQ(section->transform()->localPosition().z, kSectionSpacing);

    // The ground is solid, its top at height 0, over the whole road.
    RaycastHit hit;
    // The ray starts at height 5 and reaches 10 down, to -5, so a top at height 0 is met halfway.
    // Three spacings along z tests the far part of the road, not just the origin. ASSERT, because
    // hit.collider is read next.
    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, kSectionSpacing * 3.0f}, Vector3::down(), hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ground");
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace sv
