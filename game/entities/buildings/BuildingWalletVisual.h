#pragma once

#include "game/data/utils/Event.h"
#include "game/data/vo/CurrencyVo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class BaseEntityMono;

// The lifecycle shared by the ground bars and the remaining-tag labels: on the first enable
// it finds its building among the parents and listens to it for good; each time the record
// is set it moves its wallet listener to the record's wallet; it redraws when the record is
// set or updated and when a unit lands in the wallet. A spend redraws at the next update.
class BuildingWalletVisual : public Behaviour {
public:
    BuildingWalletVisual() = default;
    BuildingWalletVisual(const BuildingWalletVisual& other) : Behaviour(other) {}
    ~BuildingWalletVisual() override;

    void OnEnable() override;
    void OnDestroy() override;

protected:
    // The building it belongs to, looked up among the parents when the link is empty.
    virtual BaseEntityMono* FindBuilding() = 0;
    // The wallet it follows; null while the building has no record.
    virtual CurrencyVo* Wallet() const = 0;
    virtual void Redraw() = 0;

    bool _hasInited = false;
    // Set once a wallet handler is added.
    bool _hasCallbackRegistered = false;

private:
    void Initialise();
    void OnVoSet();

    Ref<BaseEntityMono> building_;
    int setToken_ = 0;
    int updateToken_ = 0;
    EventConnection walletAdd_;
};

}  // namespace sv
