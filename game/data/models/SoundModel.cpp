#include "game/data/models/SoundModel.h"

#include "game/data/models/ConfigAsset.h"

namespace sv {

void SoundModel::PostConstruct() {
    const Ref<CD_SoundList> list = LoadConfigAsset<CD_SoundList>();
    if (!list) {
        return;
    }
    for (const StAcPair& row : list->soundList) {
        if (!sounds_.try_emplace(row.Key, row.Value.asset).second) {
            Debug::LogError("Sound " + Enum<SoundType>::ToString(row.Key) + " is listed twice in " +
                            CD_SoundList::kPath);
            return;
        }
    }
}

}  // namespace sv
