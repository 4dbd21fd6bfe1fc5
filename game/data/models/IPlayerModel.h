/*
 * Puts the player's long-lived values behind one interface, so callers need not know how each is
 * kept. In PlayerModel the level, rank and setting setters write to the store at once, while the
 * wallet and the last mount health are written by the inherited Save and read back by Load.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/data/enums/MountType.h"
#include "game/data/models/ISaveLoad.h"
#include "game/data/vo/CurrencyVo.h"

namespace sv {

// The player's progress over the whole run: level and rank indices, settings and the wallet.
class IPlayerModel : public ISaveLoad {
public:
    virtual std::int32_t loadLevelIndex() const = 0;
    virtual void SetLoadLevelIndex(std::int32_t index) = 0;
    // Not const, because PlayerModel reads the store once and keeps the index until the next
    // write.
    virtual std::int32_t currentLevelIndex() = 0;
    virtual void SetCurrentLevelIndex(std::int32_t index) = 0;
    virtual std::int32_t loadLevelIndexBoss() const = 0;
    virtual void SetLoadLevelIndexBoss(std::int32_t index) = 0;
    virtual std::int32_t currentLevelIndexBoss() = 0;
    virtual void SetCurrentLevelIndexBoss(std::int32_t index) = 0;
    // Unlike the level and rank indices, a negative value comes back as stored.
    virtual std::int32_t levelRewardOffset() const = 0;
    virtual void SetLevelRewardOffset(std::int32_t offset) = 0;
    virtual std::int32_t GetIndexDynamic() = 0;
    virtual std::int32_t playerRankIndex() = 0;
    virtual void SetPlayerRankIndex(std::int32_t index) = 0;
    virtual bool currentLevelHasSavedProgress() const = 0;
    virtual void SetCurrentLevelHasSavedProgress(bool saved) = 0;
    virtual std::int32_t deathCount() const = 0;
    virtual void SetDeathCount(std::int32_t count) = 0;
    // Load fills this same wallet object, so a pointer held across a Load stays current.
    virtual const std::shared_ptr<CurrencyVo>& PlayerCurrency() const = 0;
    virtual MountType currentMount() const = 0;
    virtual void SetCurrentMount(MountType mount) = 0;
    virtual bool SoundEnabled() const = 0;
    virtual void SetSoundEnabled(bool enabled) = 0;
    // Follows SoundEnabled until a volume is stored: 1 when on, 0 when off.
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual bool HapticEnabled() const = 0;
    virtual void SetHapticEnabled(bool enabled) = 0;
    virtual bool NotificationsEnabled() const = 0;
    virtual void SetNotificationsEnabled(bool enabled) = 0;
    // Null until a version was stored.
    virtual std::optional<std::string> LastAppVersion() const = 0;
    virtual void SetLastAppVersion(const std::string& version) = 0;
    // Reads −1 after a Load that found no stored health.
    virtual std::int32_t lastMountHealth() const = 0;
    virtual void SetLastMountHealth(std::int32_t health) = 0;
};

}  // namespace sv
