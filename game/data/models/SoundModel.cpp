#include "game/data/models/SoundModel.h"

#include "game/data/models/ConfigAsset.h"

namespace sv {

void SoundModel::PostConstruct() {
    const Ref<CD_SoundList> list = LoadConfigAsset<CD_SoundList>();
    if (!list) {
        return;
    }
    // A key listed twice keeps its first clip; the rows after it still count.
    for (const StAcPair& row : list->soundList) {
        if (!sounds_.try_emplace(row.Key, row.Value.asset).second) {
            Debug::LogError("Sound " + Enum<SoundType>::ToString(row.Key) + " is listed twice in " +
                            CD_SoundList::kPath + "; the first row is kept");
        }
    }
}

}  // namespace sv
