/*
 * Holds the countdown to a boss and the index of the next one. Nothing here ticks the countdown
 * down: callers set it, and Save and Load carry it to and from the store. The index has no field,
 * so each read asks the store.
 */
#pragma once

#include <string_view>

#include "game/data/models/IBossRewardedModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// The countdown reaches the store at save points; the boss index at once.
class BossRewardedModel : public IBossRewardedModel, public Injectable {
public:
    static constexpr std::string_view kBossTimer = "boss_timer";
    static constexpr std::string_view kBossIndex = "boss_index";

    Inject<ISaveStore> saveStore{this};

    float remainingTime() const override { return remainingTime_; }
    void SetRemainingTime(float seconds) override { remainingTime_ = seconds; }
    // Zero counts as available, and so does an overshoot such as -0.02. A countdown that was never
    // saved loads as 0, so the boss is then available.
    bool isBossAvailable() const override { return remainingTime_ <= 0.0f; }
    std::int32_t nextBossIndex() const override {
        return saveStore->Load<std::int32_t>(kBossIndex, 0);
    }
    void SetNextBossIndex(std::int32_t index) override { saveStore->Save(kBossIndex, index); }

    bool HasSavedProgress() const override { return true; }
    void Save() override { saveStore->Save(kBossTimer, remainingTime_); }
    void Load() override { remainingTime_ = saveStore->Load(kBossTimer, 0.0f); }
    void Clear() override {}

private:
    float remainingTime_ = 0.0f;
};

}  // namespace sv
