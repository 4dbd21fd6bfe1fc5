/*
 * Holds what belongs to the player across levels: progress indices, wallet, mount, death count and
 * settings, with one string key per stored value in the injected save store. Values reach callers
 * in two ways: the wallet and the mount's health are answered straight from members, while the
 * indices go through a cache that is filled on first use. A getter that may fill such a cache is
 * not const. The wallet is shared by pointer, so a change made by one holder is seen by the others
 * without a call to this class.
 */
#pragma once

#include <optional>
#include <string_view>

#include "game/data/models/IPlayerModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// Most keys are written the moment they are set; the wallet and the mount's health only at a
// save point. The level and rank indices are read once and kept until set.
class PlayerModel : public IPlayerModel, public Injectable {
public:
    // These strings are the names under which values lie in existing saves; a renamed key would
    // leave the value a player already has unread.
    static constexpr std::string_view kPlayerCurrency = "player_currency";
    static constexpr std::string_view kLastMountHealth = "lastMountHealth";
    static constexpr std::string_view kCurrentMount = "currentMount";
    static constexpr std::string_view kDeathCount = "deathCount";
    static constexpr std::string_view kCurrentLevelIndex = "currentLevelIndex";
    static constexpr std::string_view kLoadLevelIndex = "loadLevelIndex";
    // The boss levels have a pair of indices of their own, so progress there does not move the
    // normal pair.
    static constexpr std::string_view kCurrentLevelIndexBoss = "currentLevelIndex_Boss";
    static constexpr std::string_view kLoadLevelIndexBoss = "loadLevelIndex_Boss";
    static constexpr std::string_view kLevelRewardOffset = "levelRewardOffset";
    static constexpr std::string_view kPlayerRankIndex = "playerRankIndex";
    static constexpr std::string_view kCurrentLevelHasSavedProgress =
        "currentLevelHasSavedProgress";
    static constexpr std::string_view kSoundEnabled = "soundEnabled";
    static constexpr std::string_view kSoundVolume = "soundVolume";
    static constexpr std::string_view kHapticEnabled = "hapticEnabled";
    static constexpr std::string_view kNotificationsEnabled = "notificationsEnabled";
    static constexpr std::string_view kLastAppVersion = "last_app_version";

    // The wallet of a new player (and the limits every loaded wallet gets).
    static constexpr std::int32_t kTotalCapacity = 150;
    static constexpr std::int32_t kMaxItemCapacity = 100;

    Inject<ISaveStore> saveStore{this};

    // Const, unlike currentLevelIndex(), because no cache member stands behind the load index.
    std::int32_t loadLevelIndex() const override;
    void SetLoadLevelIndex(std::int32_t index) override;
    std::int32_t currentLevelIndex() override;
    void SetCurrentLevelIndex(std::int32_t index) override;
    std::int32_t loadLevelIndexBoss() const override;
    void SetLoadLevelIndexBoss(std::int32_t index) override;
    std::int32_t currentLevelIndexBoss() override;
    void SetCurrentLevelIndexBoss(std::int32_t index) override;
    std::int32_t levelRewardOffset() const override;
    void SetLevelRewardOffset(std::int32_t offset) override;
    // Forwards to the normal level index; the boss index has no part in it.
    std::int32_t GetIndexDynamic() override { return currentLevelIndex(); }
    std::int32_t playerRankIndex() override;
    void SetPlayerRankIndex(std::int32_t index) override;
    bool currentLevelHasSavedProgress() const override;
    void SetCurrentLevelHasSavedProgress(bool saved) override;
    std::int32_t deathCount() const override;
    void SetDeathCount(std::int32_t count) override;
    // Returns the member pointer itself, so a caller that changes the wallet through it changes
    // the model's own.
    const std::shared_ptr<CurrencyVo>& PlayerCurrency() const override { return wallet_; }
    MountType currentMount() const override;
    void SetCurrentMount(MountType mount) override;
    bool SoundEnabled() const override;
    void SetSoundEnabled(bool enabled) override;
    float SoundVolume() const override;
    void SetSoundVolume(float volume) override;
    bool HapticEnabled() const override;
    void SetHapticEnabled(bool enabled) override;
    bool NotificationsEnabled() const override;
    void SetNotificationsEnabled(bool enabled) override;
    std::optional<std::string> LastAppVersion() const override;
    void SetLastAppVersion(const std::string& version) override;
    std::int32_t lastMountHealth() const override { return lastMountHealth_; }
    // Touches the field alone, so a health set after the last save point is gone when the process
    // ends.
    void SetLastMountHealth(std::int32_t health) override { lastMountHealth_ = health; }

    bool HasSavedProgress() const override;
    void Save() override;
    void Load() override;
    void Clear() override;

    // Static, because the initialiser of wallet_ calls it while the object is still being built.
    static CurrencyVo NewWallet();

protected:
    void PostConstruct() override;

private:
    // A stored index below 0 is logged and read as 0.
    std::int32_t ReadIndex(std::string_view key) const;
    // Takes the cache by non-const reference, so although this method is const, a getter that
    // passes one of the members below cannot be.
    std::int32_t CachedIndex(std::optional<std::int32_t>& cache, std::string_view key) const;
    // The cache and the key must belong together: the rank cache passed with a level key would
    // leave memory and store telling different things.
    void WriteIndex(std::optional<std::int32_t>& cache, std::string_view key,
                    std::int32_t index);
    void ReportUserStats();
    void SetWalletLimits();

    // One object for the whole run: stackers and listeners hold on to it.
    std::shared_ptr<CurrencyVo> wallet_ = std::make_shared<CurrencyVo>(NewWallet());
    // Empty means not read yet, which keeps that state apart from a stored index of 0.
    std::optional<std::int32_t> currentLevelIndex_;
    std::optional<std::int32_t> playerRankIndex_;
    std::optional<std::int32_t> currentLevelIndexBoss_;
    bool soundEnabled_ = true;
    bool hapticEnabled_ = true;
    bool notificationsEnabled_ = true;
    // Starts below zero, so a health that was never set cannot be taken for a real 0.
    std::int32_t lastMountHealth_ = -1;
};

}  // namespace sv
