/*
 * Spends a magnet or asks for a video to extend the reach of the player's detector. The command is
 * retained around the request and released by both outcomes; with a magnet owned, that happens
 * before Execute returns.
 */
#include "game/gameplay/rewarded/RewardedMagnetCommand.h"

#include "game/entities/currency/MagnetCurrencyDetector.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/data/ext/ProductExtensions.h"
#include "platform/engine/GameObject.h"

namespace sv {

void RewardedMagnetCommand::Execute() {
    if (FindDetector() == nullptr) {
        return;  // no magnet to extend: nothing is spent
    }
    Retain();
    const Consumable owned{&IIAPModel::GetMagnets, &IIAPModel::AddMagnets,
                           &ModelSignals::OnMagnetConsumableChanged, ProductExtensions::Magnet(1)};
    SpendOrAsk(
        "power_up", "magnet", owned,
        [this] {
            // Searched for again instead of captured, since a plain pointer from the first check
            // could dangle once the video is over.
            if (MagnetCurrencyDetector* detector = FindDetector()) {
                detector->ExtendRadius();
                SpentAt(ProductExtensions::Magnet(1), "Magnet");
            }
            Release();
        },
        [this] { Release(); });
}

MagnetCurrencyDetector* RewardedMagnetCommand::FindDetector() const {
    const BaseUnitMono* player = Player();
    // The search includes child objects, so the detector need not sit on the player's own object.
    return player != nullptr ? player->gameObject()->GetComponentInChildren<MagnetCurrencyDetector>()
                             : nullptr;
}

}  // namespace sv
