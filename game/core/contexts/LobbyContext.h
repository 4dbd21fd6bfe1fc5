#pragma once

#include <memory>

#include "framework/context/MVCContext.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/signals/IAPSignals.h"

namespace sv {

// The context of the lobby scene: the lobby shop's purchase requests and the lobby's sounds.
// Launching it opens the footer.
class LobbyContext : public MVCContext {
public:
    // Opens the footer instead of announcing the start.
    void Launch() override;

    std::shared_ptr<sv::ScreenSignals> screenSignals;
    std::shared_ptr<IAPSignals> iapSignals;

protected:
    void mapBindings() override;

private:
    void MapPurchaseRows();
};

}  // namespace sv
