/*
 * Goes through the pool table in row order and uses the name of each row's enum key as the pool's
 * string key; an absent table leaves the pools untouched.
 */
#include "game/core/scenes/InitPoolCommand.h"

#include <string>

#include "game/data/config/RD_PoolHelper.h"
#include "platform/store/EnumTable.h"

namespace sv {

void InitPoolCommand::Execute() {
    const Ref<RD_PoolHelper> table = GameModel->PoolHelper();
    if (!table) {
        return;
    }
    for (std::size_t i = 0; i < table->List.size(); ++i) {
        const PoolHelperVo& row = table->List[i];
        const std::string key(Enum<PoolKey>::Name(row.Key));
        if (!PoolModel->Has(key)) {
            PoolModel->Pool(key, row.Prefab.get(), row.Count);
        }
    }
}

}  // namespace sv
