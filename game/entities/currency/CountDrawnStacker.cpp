/*
 * Returns a landed tag before redrawing from the wallet; the deferred form captures Refs and tests
 * both when it runs, since either object may go during the flight.
 */
#include "game/entities/currency/CountDrawnStacker.h"

#include "game/entities/currency/StackableCurrency.h"

namespace sv {

void CountDrawnStacker::HandBackAndRefresh(StackableCurrency& tag) {
    HandBack(tag);
    UpdateVisualRepresentation();
}

std::function<void()> CountDrawnStacker::HandBackOnLanding(StackableCurrency& tag) {
    return [self = Ref<CountDrawnStacker>(this), landed = Ref<StackableCurrency>(&tag)] {
        if (self && landed) {
            self->HandBackAndRefresh(*landed);
        }
    };
}

}  // namespace sv
