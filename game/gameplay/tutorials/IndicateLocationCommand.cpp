/*
 * Turns a location request into opening or clearing the indicator screen, filling in the start
 * point first where asked.
 */
#include "game/gameplay/tutorials/IndicateLocationCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "platform/engine/GameObject.h"

namespace sv {

void IndicateLocationCommand::Execute() {
    if (args->clear) {
        ScreenSignalsExt::Clear(*screenSignals, GameScreens::LocationIndicator);
        return;
    }
    // A copy, so that filling in `from` leaves the injected request as it was sent. Without a
    // player object `from` stays empty and the screen still opens.
    IndicateLocationArgs request = *args;
    if (request.userPlayerIfFromIsNull && !request.from) {
        if (const auto player = runtimeUnitModel->GetPlayer(); player && player->gameObjectRef) {
            request.from = player->gameObjectRef->transform();
        }
    }
    ScreenSignalsExt::Open(*screenSignals, GameScreens::LocationIndicator, request);
}

}  // namespace sv
