#pragma once

#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/currency/StackableCurrency.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// Keeps the level's table of the tags lying on the ground, keyed by each tag object's
// instance id, and at level start lays the saved tags down again where they lay.
class CurrencySaverUpdaterCommand : public BaseUpdaterCommand {
public:
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};

protected:
    void OnInit() override;
    void OnRemove() override;

private:
    void CurrencySpawnedToGround(const Ref<StackableCurrency>& tag);
    void CurrencyRemovedFromGround(const Ref<StackableCurrency>& tag);
    void SpawnLastSavedCurrencies();
};

}  // namespace sv
