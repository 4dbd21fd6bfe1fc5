#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/models/IGlobalModel.h"
#include "game/data/services/CurrencyService.h"
#include "game/data/services/EquipmentService.h"
#include "game/data/services/TimedChestService.h"
#include "game/data/utils/Event.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The lobby's page of the developer options: equipment and chests to hand out. Its options
// come with the developer options console.
class SRLobbyDebuggerModel : public Injectable {
public:
    Inject<CurrencyService> currencyService{this};
    Inject<EquipmentService> equipmentService{this};
    Inject<TimedChestService> timedChestService{this};
    Inject<IGlobalModel> globalModel{this};

    virtual ~SRLobbyDebuggerModel() = default;

    // The model and the name of the property that changed.
    Event<const SRLobbyDebuggerModel&, const std::string&> PropertyChanged;
    virtual void OnPropertyChanged(const std::string& propertyName) {
        PropertyChanged.Invoke(*this, propertyName);
    }

    std::string equipmentToGive;
    std::int32_t rarityId = 1;
    std::int32_t chestId = 1;
};

}  // namespace sv
