// A stored value's text, read back through ISaveStore::Load as one of the records the game
// saves (the first byte picks the type). A value that cannot be read must give the default and
// leave the stored text as it was; a value that can be read must save and read back to the
// same text, or a save point would lose it. Anything else is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "game/data/enums/MountType.h"
#include "game/data/models/IGlobalModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/UnitStackMap.h"
#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/data/vo/AmmoBuildingVo.h"
#include "game/data/vo/BuildingVo.h"
#include "game/data/vo/CurrencyHolderBuildingVo.h"
#include "game/data/vo/CurrencyVo.h"
#include "game/data/vo/DropBoxBuildingVo.h"
#include "game/data/vo/DropPodBuildingVo.h"
#include "game/data/vo/GroundedDogTagsVo.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/data/vo/IAPConsumableItemsVo.h"
#include "game/data/vo/MedicTentVo.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/data/vo/NukeBuildingVo.h"
#include "game/data/vo/RuntimeLevelDataVo.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "game/data/vo/StorageHqBuildingVo.h"
#include "game/data/vo/UnitStackBuildingVo.h"
#include "game/data/vo/UnitVo.h"
#include "game/data/vo/UpgradeVo.h"
#include "platform/store/MemorySaveStore.h"

namespace {

constexpr std::string_view kKey = "fuzzed_record";

// Reads the stored text as a T; when it reads, the value must come back whole from a save.
template <class T>
void LoadAndResave(sv::MemorySaveStore& store) {
    const std::string stored = *store.LoadText(kKey);
    const T loaded = store.Load<T>(kKey, T{});
    if (*store.LoadText(kKey) != stored) {
        std::abort();  // a read changed what is stored
    }
    if (!store.Save(kKey, loaded)) {
        return;  // refused whole, with an error: nothing half-written
    }
    const std::string saved = *store.LoadText(kKey);
    const T reloaded = store.Load<T>(kKey, T{});
    if (!store.Save(kKey, reloaded) || *store.LoadText(kKey) != saved) {
        std::abort();  // a saved value does not read back as itself
    }
}

using Reader = void (*)(sv::MemorySaveStore&);

constexpr Reader kReaders[] = {
    // The level's run-time models.
    &LoadAndResave<sv::UnitList>,
    &LoadAndResave<sv::HqBuildingList>,
    &LoadAndResave<sv::BuildingList>,
    &LoadAndResave<sv::HqBuildingOffsets>,
    &LoadAndResave<sv::RuntimeLevelDataVo>,
    &LoadAndResave<sv::GroundedDogTagsVo>,
    &LoadAndResave<sv::UpgradeVo>,
    // The wallet, the stacks, the building unlock history.
    &LoadAndResave<sv::CurrencyVo>,
    &LoadAndResave<std::vector<sv::UnitStackMap>>,
    &LoadAndResave<std::set<std::string>>,
    // The meta-game's tables.
    &LoadAndResave<sv::TimedClaimLegacy>,
    &LoadAndResave<sv::TimedClaimProducts>,
    &LoadAndResave<sv::TimedChestSlots>,
    &LoadAndResave<std::vector<sv::TimedChestStats>>,
    &LoadAndResave<sv::CharacterEquipmentMap>,
    &LoadAndResave<std::vector<sv::EquipmentAddress>>,
    // The purchase model's counters.
    &LoadAndResave<sv::IAPConsumableItemsVo>,
    // The player's single keys.
    &LoadAndResave<sv::MountType>,
    &LoadAndResave<std::int32_t>,
    &LoadAndResave<bool>,
    &LoadAndResave<float>,
    &LoadAndResave<std::string>,
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sv::fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sv::fuzz::KindAndText input;
    if (!sv::fuzz::KindAndText::Split(data, size, std::size(kReaders), input)) {
        return 0;
    }
    sv::MemorySaveStore store;
    if (!store.SaveText(kKey, input.text)) {
        return 0;
    }
    kReaders[input.kind](store);
    return 0;
}
