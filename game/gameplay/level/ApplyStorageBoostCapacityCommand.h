#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeHqModel.h"

namespace sv {

// The storage box holds more while the storage boost is owned; a base without a storage box
// has nothing to boost (logged).
class ApplyStorageBoostCapacityCommand : public MVCCommand<> {
public:
    static constexpr std::int32_t kBoostedCapacityMult = 2;

    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IIAPModel> iapModel{this};

    void Execute() override;
};

}  // namespace sv
