/*
 * Gives the battlefield's rewarded commands one path to a grant. SpendOrAsk takes one owned
 * consumable and grants at once, or else starts a LevelWatch and asks for a video. The answer
 * callback owns the watch, which notes whether the level was won or left in the meantime, and the
 * callback chooses between grant and refusal from that.
 */
#include "game/gameplay/rewarded/BattlefieldRewardedCommand.h"

#include <utility>

#include "game/entities/units/BaseUnitMono.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/GameObject.h"

namespace sv {

// Marks the level as ended when it is won or left while an answer is pending.
struct BattlefieldRewardedCommand::LevelWatch {
    std::shared_ptr<LevelSignals> level;
    std::shared_ptr<UISignals> ui;
    ListenerToken won{};
    ListenerToken left{};
    bool ended = false;
    bool answered = false;

    // The level pointer doubles as the mark that the listeners are still attached: the first call
    // resets it, so the destructor's call after an answer does nothing.
    void Stop() {
        if (level) {
            level->LevelSuccess.RemoveListener(won);
            ui->OnExitToLobby.RemoveListener(left);
            level.reset();
            ui.reset();
        }
    }
    ~LevelWatch() { Stop(); }
};

std::shared_ptr<BattlefieldRewardedCommand::LevelWatch> BattlefieldRewardedCommand::WatchLevel() {
    auto watch = std::make_shared<LevelWatch>();
    watch->level = levelSignals.get();
    watch->ui = uiSignals.get();
    // Held weakly because the watch owns the signals and the signals own the listeners: a strong
    // pointer would close the circle, and the destructor that unsubscribes an unanswered request
    // would never run.
    const std::weak_ptr<LevelWatch> weak = watch;
    const auto end = [weak] {
        if (const auto w = weak.lock()) {
            w->ended = true;
        }
    };
    watch->won = watch->level->LevelSuccess.AddListener(end);
    watch->left = watch->ui->OnExitToLobby.AddListener(end);
    return watch;
}

void BattlefieldRewardedCommand::SpendOrAsk(const std::string& placement, const std::string& source,
                                            const std::optional<Consumable>& consumable,
                                            std::function<void()> onGranted,
                                            std::function<void()> onRefused) {
    // An owned count of 1 or more skips the video and needs no watch, since the grant runs before
    // this call returns. The spending is saved before the grant starts.
    if (consumable && ((*iapModel).*(consumable->count))() > 0) {
        AdManager::SetPlacement(placement);
        IIAPModel& model = *iapModel;
        (model.*(consumable->add))(-1, &((*modelSignals).*(consumable->changed)));
        model.Save();
        TarnAnalyticsWrapper::EconomyEvent({}, consumable->product, source, "", "");
        onGranted();
        return;
    }
    AskForRewarded(placement, source, true,
                   [watch = WatchLevel(), onGranted = std::move(onGranted),
                    onRefused = std::move(onRefused)](bool rewarded) {
                       if (std::exchange(watch->answered, true)) {
                           return;  // one answer per request
                       }
                       const bool ended = watch->ended;
                       // Listening stops before either outcome runs, so a grant that itself ends
                       // the level no longer reaches this watch.
                       watch->Stop();
                       // A video watched to the end but answered after the win (rewarded true,
                       // ended true) goes to the refusal. An empty onRefused is skipped, as
                       // calling an empty std::function throws.
                       if (rewarded && !ended) {
                           onGranted();
                       } else if (onRefused) {
                           onRefused();
                       }
                   });
}

void BattlefieldRewardedCommand::ReportBattlefieldReward(const std::string& source,
                                                         std::optional<Item> item) const {
    // The index counts from zero: index 0 is reported as level 1.
    ReportReward(source, playerModel->currentLevelIndex() + 1, std::move(item));
}

void BattlefieldRewardedCommand::SpentAt(const AnalyticsProduct& product,
                                         const std::string& placement) {
    TarnAnalyticsWrapper::EconomyEvent({}, product, placement, "", "");
}

BaseUnitMono* BattlefieldRewardedCommand::Player() const {
    // Looked up anew on each call, so a callback that runs after a video gets the present player,
    // or null if he or his object is gone.
    const auto player = runtimeUnitModel->GetPlayer();
    return player && player->gameObjectRef ? player->gameObjectRef->GetComponent<BaseUnitMono>()
                                           : nullptr;
}

}  // namespace sv
