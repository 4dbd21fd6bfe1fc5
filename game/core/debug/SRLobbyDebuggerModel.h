#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/models/IGlobalModel.h"
#include "game/meta/items/CurrencyService.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/meta/chests/TimedChestService.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/sdk/OptionsConsole.h"

namespace sv {

// The lobby's page of the developer options: equipment and chests to hand out. A read-out
// that follows an entered number (a rarity's name, a chest's name) is announced as changed
// when the number is set.
class SRLobbyDebuggerModel : public Injectable,
                             public IOptionContainer,
                             public INotifyPropertyChanged {
public:
    Inject<CurrencyService> currencyService{this};
    Inject<EquipmentService> equipmentService{this};
    Inject<TimedChestService> timedChestService{this};
    Inject<IGlobalModel> globalModel{this};

    std::string equipmentToGive;
    std::int32_t rarityId = 1;
    std::int32_t chestId = 1;

    Token AddPropertyChanged(Handler handler) override;
    void RemovePropertyChanged(Token token) override;
    void OnPropertyChanged(const std::string& propertyName) override;

    std::string ContainerName() const override { return "SRLobbyDebuggerModel"; }
    std::vector<OptionDescriptor> Options() override;

    // "Network State"
    bool networkAvailable() const;
    // "Equipment"
    void SetRarityId(std::int32_t id);
    std::string Rarity() const;
    void AddEquipment();
    void AddEveryEquipment();
    void DeleteAllEquipment();
    // "Chests"
    void SetChestId(std::int32_t id);
    std::string Chest() const;
    void QueueChest();

private:
    void Grant(const std::string& itemId, std::int32_t rarity);

    std::vector<std::pair<Token, Handler>> propertyChanged_;
    Token nextToken_ = 0;
};

}  // namespace sv
