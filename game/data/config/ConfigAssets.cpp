/*
 * Binds resource paths to factories that build configuration assets on demand, and lists the paths
 * that come from files. Registration reads no JSON: parsing and validation wait until a factory
 * runs. Level setups are found by scanning a folder, while the other assets are named one by one
 * in both public functions, so a new file-backed asset belongs in both lists. Each function scans
 * the folder for itself, so a setup file added between the two calls is listed without being
 * registered.
 */
#include "game/data/config/ConfigAssets.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/data/config/CD_EntityData.h"
#include "game/data/config/CD_HqBuildingPrices.h"
#include "game/data/config/CD_HqUnlockConfig.h"
#include "game/data/config/CD_LevelConfigData.h"
#include "game/data/config/CD_LevelSetupConfig.h"
#include "game/data/config/CD_PlayerHqConfig.h"
#include "game/data/config/CD_Prefabs.h"
#include "game/data/config/CD_Ranks.h"
#include "game/data/config/CD_SoundList.h"
#include "game/data/config/CD_UnitWeaponConfig.h"
#include "game/data/config/CD_UpgradeConfig.h"
#include "game/data/config/ConfigAssetLoader.h"
#include "game/data/config/FootSoldierMeshMap.h"
#include "game/data/config/RD_GameStatus.h"
#include "game/data/config/RD_PoolHelper.h"
#include "platform/engine/Resources.h"

namespace sv {

namespace {

template <class TAsset>
void RegisterFromFile(std::string path, CallSite where = {}) {
    // The path is copied into the factory, not moved, because the same call also passes it as the
    // key and argument evaluation order is not fixed.
    Resources::RegisterAsset(path, ConfigAssetFactory<TAsset>(path), where);
}

// The setup paths of the current assets folder, sorted.
std::vector<std::string> LevelSetupPaths() {
    std::vector<std::string> paths;
    std::error_code error;
    const std::filesystem::path folder = Resources::assetsRoot() / CD_LevelSetupConfig::kFolder;
    // With the error code overload, a folder that cannot be opened gives an empty range, hence no
    // setups and no exception. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // The extension is dropped because the loader appends ".json" itself: "A1.json"
            // becomes kFolder + "/A1".
            paths.push_back(std::string(CD_LevelSetupConfig::kFolder) + "/" +
                            entry.path().stem().string());
        }
    }
    // Directory iteration order is unspecified; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

void RegisterConfigAssets() {
    // Built in memory with no file behind it, so ConfigAssetPaths leaves it out.
    Resources::RegisterAsset(RD_GameStatus::kPath,
                             [] { return std::make_unique<RD_GameStatus>(); });
    RegisterFromFile<RD_PoolHelper>(RD_PoolHelper::kPath);
    RegisterFromFile<CD_EntityData>(CD_EntityData::kPath);
    RegisterFromFile<CD_HqBuildingPrices>(CD_HqBuildingPrices::kPath);
    RegisterFromFile<CD_HqUnlockConfig>(CD_HqUnlockConfig::kPath);
    RegisterFromFile<CD_PlayerHqConfig>(CD_PlayerHqConfig::kPath);
    RegisterFromFile<CD_Prefabs>(CD_Prefabs::kPath);
    RegisterFromFile<CD_Ranks>(CD_Ranks::kPath);
    RegisterFromFile<CD_SoundList>(CD_SoundList::kPath);
    RegisterFromFile<CD_UnitWeaponConfig>(CD_UnitWeaponConfig::kPath);
    RegisterFromFile<CD_UpgradeConfig>(CD_UpgradeConfig::kPath);
    RegisterFromFile<FootSoldierMeshMap>(FootSoldierMeshMap::kPath);
    for (std::string& path : LevelSetupPaths()) {
        RegisterFromFile<CD_LevelSetupConfig>(std::move(path));
    }
    RegisterFromFile<CD_LevelConfigData>(CD_LevelConfigData::kPath);
}

std::vector<std::string> ConfigAssetPaths() {
    std::vector<std::string> paths{
        RD_PoolHelper::kPath,     CD_EntityData::kPath,     CD_HqBuildingPrices::kPath,
        CD_HqUnlockConfig::kPath, CD_PlayerHqConfig::kPath, CD_Prefabs::kPath,
        CD_Ranks::kPath,          CD_SoundList::kPath,      CD_UnitWeaponConfig::kPath,
        CD_UpgradeConfig::kPath,  FootSoldierMeshMap::kPath};
    for (std::string& path : LevelSetupPaths()) {
        paths.push_back(std::move(path));
    }
    // Stays last, after the level setups, to keep the promised load order.
    paths.emplace_back(CD_LevelConfigData::kPath);
    return paths;
}

}  // namespace sv
