#pragma once

#include "game/data/signals/ModelSignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// Hears every change of the player's currency all level long; none is reported.
class CurrencyChangeLogger : public BaseUpdaterCommand {
public:
    Inject<ModelSignals> modelSignals{this};

protected:
    void OnInit() override {
        BaseUpdaterCommand::OnInit();
        modelSignals->OnPlayerCurrencyChanged.AddListener(this, &CurrencyChangeLogger::OnChanged);
    }
    void OnRemove() override {
        BaseUpdaterCommand::OnRemove();
        modelSignals->OnPlayerCurrencyChanged.RemoveListener(this,
                                                             &CurrencyChangeLogger::OnChanged);
    }

private:
    void OnChanged(const PlayerCurrencyChangeArgs& /*args*/) {}
};

}  // namespace sv
