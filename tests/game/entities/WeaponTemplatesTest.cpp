/*
 * Checks the weapon data in the asset folder against the registered templates in both directions:
 * a configured row must lead to a prefab with a matching weapon, and a pool key that names a
 * weapon type must have a row. Since the JSON is read from disk, an edit to the data can fail
 * these tests without any code change.
 */
#include "game/entities/templates/WeaponTemplates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/enums/PoolKey.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/Resources.h"
#include "platform/store/EnumTable.h"
#include "tests/game/entities/BattlefieldTest.h"

namespace sv {
namespace {

using WeaponTemplatesTest = BattlefieldTest;

nlohmann::json ReadAsset(const std::string& path) {
    std::ifstream in(Resources::assetsRoot() / (path + ".json"));
    return nlohmann::json::parse(in);
}

TEST_F(WeaponTemplatesTest, EveryConfiguredWeaponHasATemplateOfItsTypeAndFiresForward) {
    RegisterWeaponTemplates();
    const nlohmann::json config = ReadAsset("Data/Config/CD_UnitWeaponConfig");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(config["WeaponList"].empty());
    for (const auto& row : config["WeaponList"]) {
        const std::string type = row["weaponType"];
        EXPECT_GT(row["fireDelay"].get<float>(), 0.0f) << type;
        EXPECT_GT(row["projectileSpeed"].get<float>(), 0.0f) << type;
        auto* root = Resources::Load<GameObject>("Prefabs/" + type);
        // Stops the test before the null pointer is used; the streamed type tells which row
        // failed.
        ASSERT_NE(root, nullptr) << type;
        auto* weapon = root->GetComponent<BaseWeapon>();
        ASSERT_NE(weapon, nullptr) << type;
        EXPECT_EQ(Enum<WeaponType>::ToString(weapon->weaponType), type);
        EXPECT_EQ(weapon->PoolKey(), type);
        EXPECT_TRUE(weapon->muzzle) << type;
    }
}

TEST_F(WeaponTemplatesTest, EveryPooledWeaponHasARow) {
    const nlohmann::json config = ReadAsset("Data/Config/CD_UnitWeaponConfig");
    std::set<std::string> rows;
    for (const auto& row : config["WeaponList"]) {
        rows.insert(row["weaponType"].get<std::string>());
    }
    const nlohmann::json pools = ReadAsset("Data/PoolHelper");
    for (const auto& entry : pools["List"]) {
        const std::string key = entry["Key"];
        // Keys that do not parse as a weapon type belong to other pooled objects and are skipped.
        if (Enum<WeaponType>::Parse(key)) {
            EXPECT_TRUE(rows.contains(key)) << key;
        }
    }
}

}  // namespace
}  // namespace sv
