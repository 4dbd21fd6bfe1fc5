#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/gameplay/rewarded/RewardedAdCommand.h"
#include "platform/sdk/IPublisherAnalyticsSdk.h"

namespace sv {

class BaseUnitMono;

// Base of the battlefield's rewarded commands. The reward's target is found before anything is
// spent; an owned consumable stands in for the video where the command has one; an answer that
// comes after the level ended grants nothing.
class BattlefieldRewardedCommand : public RewardedAdCommand {
public:
    Inject<IIAPModel> iapModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<UISignals> uiSignals{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

protected:
    // A power-up the player may own: how many, how to spend one, and its product record.
    struct Consumable {
        std::int32_t (IIAPModel::*count)();
        std::int32_t (IIAPModel::*add)(std::int32_t, IIAPModel::CountSignal*);
        IIAPModel::CountSignal ModelSignals::*changed;
        AnalyticsProduct product;
    };

    // Spends an owned consumable, else asks for the video; `onGranted` runs on success while
    // the level lasts, `onRefused` on a refusal (or once the level ended).
    void SpendOrAsk(const std::string& placement, const std::string& source,
                    const std::optional<Consumable>& consumable, std::function<void()> onGranted,
                    std::function<void()> onRefused = {});
    // The reward-video event at the battlefield's level: the current index + 1.
    void ReportBattlefieldReward(const std::string& source, std::optional<Item> item) const;
    static void SpentAt(const AnalyticsProduct& product, const std::string& placement);

    BaseUnitMono* Player() const;

private:
    struct LevelWatch;
    std::shared_ptr<LevelWatch> WatchLevel();
};

}  // namespace sv
