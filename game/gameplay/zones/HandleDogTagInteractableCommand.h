#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "game/data/enums/CurrencyType.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/entities/currency/StackableCurrency.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"

namespace sv {

// The soldier walks over tags: each touched tag goes out of reach at once and waits in a
// queue, and one queued tag a frame flies into the player's wallet. A full wallet leaves the
// tag on the ground. The per-type counts always equal the queue, also across a death, so a
// line never takes more than its limit.
class HandleDogTagInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    Inject<IPlayerModel> playerModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ModelSignals> modelSignals{this};

    // Queued tags per type, not yet in the wallet.
    std::int32_t QueuedCount(CurrencyType type) const;
    std::size_t queueSize() const { return currenciesInteracted_.size(); }

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnInteractableEnter(IInteractable& zone) override;
    void OnUpdate() override;

private:
    void OnPlayerDied(const std::shared_ptr<UnitVo>& player);
    bool IsSoldierDead() const;

    struct QueuedTag {
        Ref<StackableCurrency> tag;
        CurrencyType type;
    };

    std::deque<QueuedTag> currenciesInteracted_;
    std::map<CurrencyType, std::int32_t> accumulatedQueue_{{CurrencyType::DOG_TAG_GREY, 0},
                                                           {CurrencyType::DOG_TAG_YELLOW, 0}};
};

}  // namespace sv
