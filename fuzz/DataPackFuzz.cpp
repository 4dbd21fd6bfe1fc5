// One design file's text, through the loader and checker of its kind (the first byte picks
// the kind). The text replaces the shipped file in a scratch copy of the data pack; an asset
// that reads without a fatal fault then goes through the whole pack check, as
// `stormvale --check-data` runs it. A read may report faults; anything else (a crash, a
// sanitizer report, an escaping exception, a hang) is a finding.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/scenarios/SkirmishScenario.h"
#include "fuzz/FuzzInput.h"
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
#include "game/data/config/DataPackCheck.h"
#include "game/data/config/FootSoldierMeshMap.h"
#include "game/data/config/RD_PoolHelper.h"
#include "game/data/models/LevelDataService.h"
#include "game/entities/templates/DataPack.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/LocalPurchaseLayer.h"

namespace {

using sv::fuzz::ScratchAssets;

// What a reader says of the text: whether the asset is usable, so the pack check is worth it.
using Reader = std::function<bool(const std::string& resourcePath)>;

template <class TAsset>
Reader ConfigReader() {
    return [](const std::string& path) {
        return sv::ReadConfigAsset<TAsset>(path).asset != nullptr;
    };
}

struct Kind {
    std::string resourcePath;
    Reader read;
    bool packChecked = true;  // part of the configuration the pack check spans
};

const std::array<Kind, 16>& Kinds() {
    static const std::array<Kind, 16> kinds{{
        {sv::CD_EntityData::kPath, ConfigReader<sv::CD_EntityData>()},
        {sv::CD_HqBuildingPrices::kPath, ConfigReader<sv::CD_HqBuildingPrices>()},
        {sv::CD_HqUnlockConfig::kPath, ConfigReader<sv::CD_HqUnlockConfig>()},
        {sv::CD_LevelConfigData::kPath, ConfigReader<sv::CD_LevelConfigData>()},
        {sv::CD_PlayerHqConfig::kPath, ConfigReader<sv::CD_PlayerHqConfig>()},
        {sv::CD_Prefabs::kPath, ConfigReader<sv::CD_Prefabs>()},
        {sv::CD_Ranks::kPath, ConfigReader<sv::CD_Ranks>()},
        {sv::CD_SoundList::kPath, ConfigReader<sv::CD_SoundList>()},
        {sv::CD_UnitWeaponConfig::kPath, ConfigReader<sv::CD_UnitWeaponConfig>()},
        {sv::CD_UpgradeConfig::kPath, ConfigReader<sv::CD_UpgradeConfig>()},
        {std::string(sv::CD_LevelSetupConfig::kFolder) + "/Setup_01",
         ConfigReader<sv::CD_LevelSetupConfig>()},
        {sv::RD_PoolHelper::kPath, ConfigReader<sv::RD_PoolHelper>()},
        {sv::FootSoldierMeshMap::kPath, ConfigReader<sv::FootSoldierMeshMap>()},
        {sv::LevelDataService::kPath,
         [](const std::string&) {
             sv::LevelDataService rewards;
             for (const std::int32_t level : {0, 1, -1, 1000003}) {
                 (void)rewards.GetLevelRewardData(level);
             }
             return !rewards.levelRewardData().LevelRewards.empty();
         }},
        {sv::LocalPurchaseLayer::kCataloguePath,
         [](const std::string& path) {
             const std::optional<sv::Resources::TextFile> file = sv::Resources::ReadTextFile(path);
             std::string error;
             (void)sv::LocalPurchaseLayer::ParseCatalogue(file ? file->text : "", error);
             return false;
         },
         false},
        {sv::SkirmishScenario::kPath,
         [](const std::string& path) {
             (void)sv::LoadSkirmishScenario(path);
             return false;
         },
         false},
    }};
    return kinds;
}

const ScratchAssets& Pack() {
    static const ScratchAssets pack({"Data", "Textures", "Audio", "Meshes", "Scenarios"});
    return pack;
}

// The data pack registered afresh from the scratch folder, as the checker starts.
void RegisterPack() {
    sv::Engine::Reset();
    sv::Resources::SetAssetsRoot(Pack().root());
    (void)sv::RegisterDataPack();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sv::fuzz::QuietLogs();
    RegisterPack();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sv::fuzz::KindAndText input;
    if (!sv::fuzz::KindAndText::Split(data, size, Kinds().size(), input)) {
        return 0;
    }
    const Kind& kind = Kinds()[input.kind];
    const std::string file = kind.resourcePath + ".json";
    const std::string shipped = Pack().Read(file);
    Pack().Write(file, input.text);
    const bool check = kind.read(kind.resourcePath) && kind.packChecked;
    if (check) {
        RegisterPack();
        (void)sv::CheckDataPack();
    }
    Pack().Write(file, shipped);
    if (check) {
        RegisterPack();  // nothing loaded from this input is kept for the next
    }
    return 0;
}
