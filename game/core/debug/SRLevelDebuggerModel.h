/*
 * Ties the console's option entries to the level's injected models and signals. Options() returns
 * callbacks into this object, so the console works on live state rather than on a snapshot, apart
 * from the remote settings. LevelContext binds one instance across contexts; the
 * InitializeCurrentLevel chain registers it and the chains that leave the level remove it. The
 * page's own state is the typed level index and the armed press, while the static switches belong
 * to the class.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/core/debug/PlayerSaveCleaner.h"
#include "game/data/enums/CurrencyType.h"
#include "game/data/models/IBossRewardedModel.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/DebuggerSignals.h"
#include "game/data/signals/GameSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/sdk/OptionsConsole.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// The level's page of the developer options: read-outs of the level, level switches, the
// boss timer, cheats and engine switches. Everything but the engine switches acts through
// the game's own signals, models and services.
class SRLevelDebuggerModel : public Injectable, public IOptionContainer {
public:
    // Preference keys under which the two settings are stored on the device. Renaming one makes an
    // earlier choice read as off.
    static constexpr const char* kForceSoftOpenAppAds = "forceSoftOpenAppAds";
    static constexpr const char* kForceColdOpenAppAds = "forceColdOpenAppAds";
    // 900 s is fifteen minutes; ResetBossTimer writes this value back as the remaining time.
    static constexpr float kBossTimerSeconds = 900.0f;

    Inject<MountSignals> mountSignals{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<GameSignals> gameSignals{this};
    Inject<DebuggerSignals> debuggerSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IGameModel> gameModel{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<IBossRewardedModel> bossRewardedModel{this};
    Inject<IPlayerPrefs> playerPrefs{this};

    // Class-wide cheats, read nowhere else.
    static inline bool makeFriendlySoldiersOverPowered = false;
    // Static, so it holds for the whole process and survives a change of level or model; it is not
    // saved and starts off again at the next run.
    static inline bool s_forceNoInternet = false;

    // The target for SwitchLevel, separate from currentLevelIndex(), which reports the player's
    // actual level.
    std::int32_t levelIndex = 0;

    std::string ContainerName() const override { return "SRLevelDebuggerModel"; }
    std::vector<OptionDescriptor> Options() override;

    // "Runtime Level Data"
    std::int32_t killedEnemyCount() const;
    std::int32_t enemyUnitCount() const;
    std::int32_t combatCount() const;
    std::int32_t currentSectionIndex() const;
    std::int32_t currentLevelIndex() const;
    // "Level"
    bool activateBossLevel() const;
    void SetActivateBossLevel(bool active);
    void SwitchLevel();
    void SwitchToNextContext();
    // "BOSS"
    void SetBossTimerToZero();
    void ResetBossTimer();
    // "ThanosMode": the first half of the living enemy combat units die.
    void SnapFinger();
    // "Cheats"
    void SpawnDropBox();
    void ForceInterBox();
    void Add10Grey();
    void Add10Yellow();
    void AttachPowerArmor();
    void SpawnDropPod();
    void ClearAnyMount();
    bool ToggleExtraTags() const;
    // The argument is ignored: the call reverses whatever iapModel reports.
    void SetToggleExtraTags(bool owned);
    // The rest, uncategorised.
    void RateUsShow() const;
    bool forceSoftOpenAppAds() const;
    void SetForceSoftOpenAppAds(bool on);
    bool forceColdOpenAppAds() const;
    void SetForceColdOpenAppAds(bool on);
    // The capitalised static versions do the reading; the lower-case members above call them with
    // the injected preferences.
    static bool ForceSoftOpenAppAds(const IPlayerPrefs& prefs);
    static bool ForceColdOpenAppAds(const IPlayerPrefs& prefs);
    void LogAudioVolume() const;
    void ABPanel();
    void MediationDebugger();
    void ToggleUI();
    void AddFreeNuke();
    void AddFreePlane();
    void ClearAllConsumables();
    // Needs a second press within a few seconds; deletes only the game's own files.
    void ClearAllPlayerSave();

    PlayerSaveCleaner& saveCleaner() { return saveCleaner_; }

private:
    void AddTenTags(CurrencyType type);

    // Lives as long as the model, so a first press remains armed between two calls of
    // ClearAllPlayerSave.
    PlayerSaveCleaner saveCleaner_;
};

}  // namespace sv
