#include "game/data/config/ConfigAssets.h"

#include <memory>

#include "game/data/config/RD_GameStatus.h"
#include "platform/engine/Resources.h"

namespace sv {

void RegisterConfigAssets() {
    Resources::RegisterAsset(RD_GameStatus::kPath,
                             [] { return std::make_unique<RD_GameStatus>(); });
}

}  // namespace sv
