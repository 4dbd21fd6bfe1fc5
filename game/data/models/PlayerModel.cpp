/*
 * Keeps the player's progress, settings and wallet in the save store, and passes sound, haptic and
 * user-stat changes on to the engine and analytics. Indices and settings are saved inside their
 * setters; the wallet and mount health live in memory between Load and Save. Some indices are also
 * cached after their first read, and PostConstruct loads everything before applying it to the
 * devices.
 */
#include "game/data/models/PlayerModel.h"

#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/sdk/Haptics.h"

namespace sv {

// Also the default Load hands to the store, so a player without a saved wallet starts with these
// limits.
CurrencyVo PlayerModel::NewWallet() {
    CurrencyVo wallet;
    wallet.hasCapacity = true;
    wallet.totalCapacity = kTotalCapacity;
    wallet.maxItemCapacity = kMaxItemCapacity;
    return wallet;
}

// A negative index is logged and read as 0, but the stored value is left alone.
std::int32_t PlayerModel::ReadIndex(std::string_view key) const {
    const std::int32_t index = saveStore->Load<std::int32_t>(key, 0);
    if (index < 0) {
        Debug::LogError("Player model: \"" + std::string(key) + "\" holds " +
                        std::to_string(index) + ", read as 0");
        return 0;
    }
    return index;
}

std::int32_t PlayerModel::CachedIndex(std::optional<std::int32_t>& cache,
                                      std::string_view key) const {
    if (!cache) {
        cache = ReadIndex(key);
    }
    return *cache;
}

void PlayerModel::WriteIndex(std::optional<std::int32_t>& cache, std::string_view key,
                             std::int32_t index) {
    // The cache is dropped rather than set to index, so the next read goes through ReadIndex and
    // its negative check. Writing −3 therefore reads back as 0.
    cache.reset();
    saveStore->Save(key, index);
}

void PlayerModel::ReportUserStats() {
    // The level is reported counting from 1, the rank as stored: level index 0 and rank 0 are sent
    // as 1 and 0.
    TarnAnalyticsWrapper::SetUserStats(currentLevelIndex() + 1, playerRankIndex());
}

std::int32_t PlayerModel::loadLevelIndex() const {
    return ReadIndex(kLoadLevelIndex);
}
void PlayerModel::SetLoadLevelIndex(std::int32_t index) {
    saveStore->Save(kLoadLevelIndex, index);
}

std::int32_t PlayerModel::currentLevelIndex() {
    return CachedIndex(currentLevelIndex_, kCurrentLevelIndex);
}
void PlayerModel::SetCurrentLevelIndex(std::int32_t index) {
    WriteIndex(currentLevelIndex_, kCurrentLevelIndex, index);
    // Must follow the write, since the report reads the index back. SetPlayerRankIndex keeps the
    // same order.
    ReportUserStats();
}

std::int32_t PlayerModel::loadLevelIndexBoss() const {
    return ReadIndex(kLoadLevelIndexBoss);
}
void PlayerModel::SetLoadLevelIndexBoss(std::int32_t index) {
    saveStore->Save(kLoadLevelIndexBoss, index);
}

std::int32_t PlayerModel::currentLevelIndexBoss() {
    return CachedIndex(currentLevelIndexBoss_, kCurrentLevelIndexBoss);
}
void PlayerModel::SetCurrentLevelIndexBoss(std::int32_t index) {
    WriteIndex(currentLevelIndexBoss_, kCurrentLevelIndexBoss, index);
}

std::int32_t PlayerModel::levelRewardOffset() const {
    // No check for negatives here, unlike the level indices.
    return saveStore->Load<std::int32_t>(kLevelRewardOffset, 0);
}
void PlayerModel::SetLevelRewardOffset(std::int32_t offset) {
    saveStore->Save(kLevelRewardOffset, offset);
}

std::int32_t PlayerModel::playerRankIndex() {
    return CachedIndex(playerRankIndex_, kPlayerRankIndex);
}
void PlayerModel::SetPlayerRankIndex(std::int32_t index) {
    WriteIndex(playerRankIndex_, kPlayerRankIndex, index);
    ReportUserStats();
}

bool PlayerModel::currentLevelHasSavedProgress() const {
    return saveStore->Load(kCurrentLevelHasSavedProgress, false);
}
void PlayerModel::SetCurrentLevelHasSavedProgress(bool saved) {
    saveStore->Save(kCurrentLevelHasSavedProgress, saved);
}

std::int32_t PlayerModel::deathCount() const {
    return saveStore->Load<std::int32_t>(kDeathCount, 0);
}
void PlayerModel::SetDeathCount(std::int32_t count) {
    saveStore->Save(kDeathCount, count);
}

MountType PlayerModel::currentMount() const {
    return saveStore->Load(kCurrentMount, MountType::NONE);
}
void PlayerModel::SetCurrentMount(MountType mount) {
    saveStore->Save(kCurrentMount, mount);
}

bool PlayerModel::SoundEnabled() const {
    return saveStore->Load(kSoundEnabled, true);
}
void PlayerModel::SetSoundEnabled(bool enabled) {
    soundEnabled_ = enabled;
    // Acts on the listener at once, as full volume or silence, and leaves the stored volume
    // unchanged.
    AudioListener::SetVolume(enabled ? 1.0f : 0.0f);
    saveStore->Save(kSoundEnabled, enabled);
}

float PlayerModel::SoundVolume() const {
    // The switch only decides the default; once a volume is stored, that volume is returned.
    return saveStore->Load(kSoundVolume, SoundEnabled() ? 1.0f : 0.0f);
}
void PlayerModel::SetSoundVolume(float volume) {
    AudioListener::SetVolume(volume);
    saveStore->Save(kSoundVolume, volume);
}

bool PlayerModel::HapticEnabled() const {
    return saveStore->Load(kHapticEnabled, true);
}
void PlayerModel::SetHapticEnabled(bool enabled) {
    hapticEnabled_ = enabled;
    saveStore->Save(kHapticEnabled, enabled);
    Haptics::SetHapticsActive(enabled);
}

bool PlayerModel::NotificationsEnabled() const {
    return saveStore->Load(kNotificationsEnabled, true);
}
void PlayerModel::SetNotificationsEnabled(bool enabled) {
    notificationsEnabled_ = enabled;
    saveStore->Save(kNotificationsEnabled, enabled);
}

std::optional<std::string> PlayerModel::LastAppVersion() const {
    // The key is checked first so that a version never stored differs from one stored as an empty
    // text.
    if (!saveStore->HasKey(kLastAppVersion)) {
        return std::nullopt;
    }
    return saveStore->Load(kLastAppVersion, std::string());
}
void PlayerModel::SetLastAppVersion(const std::string& version) {
    saveStore->Save(kLastAppVersion, version);
}

bool PlayerModel::HasSavedProgress() const {
    // The wallet key stands for the whole save: Save creates it and Clear deletes it.
    return saveStore->HasKey(kPlayerCurrency);
}

void PlayerModel::Save() {
    saveStore->Save(kPlayerCurrency, *wallet_);
    saveStore->Save(kLastMountHealth, lastMountHealth_);
}

void PlayerModel::Load() {
    // −1 marks that no health was stored, which 0 could not be told apart from.
    lastMountHealth_ = saveStore->Load<std::int32_t>(kLastMountHealth, -1);
    // Into the one wallet: whoever listens to it keeps listening.
    const CurrencyVo stored = saveStore->Load(kPlayerCurrency, NewWallet());
    wallet_->currencies = stored.currencies;
    wallet_->hasCapacity = stored.hasCapacity;
    wallet_->totalCapacity = stored.totalCapacity;
    wallet_->maxItemCapacity = stored.maxItemCapacity;
    // These members mirror the stored settings and are refreshed here after each load.
    soundEnabled_ = SoundEnabled();
    hapticEnabled_ = HapticEnabled();
}

void PlayerModel::Clear() {
    // Only the stored wallet goes; the one in memory keeps its currencies, and a later Save writes
    // them again.
    saveStore->DeleteKey(kPlayerCurrency);
}

void PlayerModel::SetWalletLimits() {
    wallet_->hasCapacity = true;
    wallet_->totalCapacity = kTotalCapacity;
    wallet_->maxItemCapacity = kMaxItemCapacity;
}

void PlayerModel::PostConstruct() {
    // Load comes first because it overwrites the wallet's limits with the stored ones.
    // SetWalletLimits then puts the current constants back, so a wallet saved under other limits
    // takes these at start.
    Load();
    AudioListener::SetVolume(SoundVolume());
    Haptics::SetHapticsActive(HapticEnabled());
    SetWalletLimits();
    ReportUserStats();
}

}  // namespace sv
