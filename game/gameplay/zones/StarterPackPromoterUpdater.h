#pragma once

#include <string>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IPrefabModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Ref.h"

namespace sv {

// The starter-pack promoter stands on the rank area for a player who owns neither the no-ads
// purchase nor the starter pack, until he buys one of them or the level ends.
class StarterPackPromoterUpdater : public BaseUpdaterCommand {
public:
    Inject<IPrefabModel> prefabModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<ScreenSignals> screenSignals{this};

    GameObject* currentObject() const { return currentObject_.get(); }

protected:
    void OnInit() override;
    void OnRemove() override;

private:
    void OnProductPurchased(const std::string& id);
    void OnHqTransferAnimEnded() {}
    bool OwnsOffer() const;
    void PlaceProp();
    void DestroyProp();

    Ref<GameObject> currentObject_;
};

}  // namespace sv
