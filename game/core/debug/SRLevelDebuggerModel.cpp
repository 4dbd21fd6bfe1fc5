/*
 * Builds the option list for the developer console and carries out what its entries ask for.
 * Getters read the injected models when the console calls them, while most level actions are
 * dispatched as signals that LevelContext answers with commands. Some options write straight to
 * preferences, purchases or engine settings instead. Wiping the save is the one action with
 * several stages: it passes a build check, a folder check and a second press before it deletes
 * files and quits.
 */
#include "game/core/debug/SRLevelDebuggerModel.h"

#include <fmt/format.h>

#include "game/data/enums/CurrencySource.h"
#include "game/data/enums/GameStatus.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/vo/InterstitialRequest.h"
#include "game/data/vo/TransformVo.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/services/frontends/AdManager.h"
#include "game/data/ext/ProductExtensions.h"
#include "game/services/frontends/RemoteConfigVars.h"
#include "game/services/frontends/ServicesKit.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/rendering/RenderPipelineSettings.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/Sdk.h"

namespace sv {
namespace {

constexpr int kCheatTagCount = 10;

OptionValue Int(std::int32_t value) { return OptionValue{static_cast<int>(value)}; }

}  // namespace

// The callbacks capture a bare this, so the descriptors must not be used after the model is gone.
std::vector<OptionDescriptor> SRLevelDebuggerModel::Options() {
    using O = OptionDescriptor;
    // The value is read anew on each call of the getter, so the level counters stay current while
    // the page is open.
    const auto readOnly = [](const char* name, const char* category, auto read) {
        return O::ReadOnly(name, category, [read] { return Int(read()); });
    };
    // The parameter is a pointer to a non-const method. RateUsShow and LogAudioVolume are const
    // and do not convert to it, which is why their entries below are built with O::Action and a
    // lambda of their own.
    const auto action = [this](const char* name, const char* category,
                               void (SRLevelDebuggerModel::*run)()) {
        return O::Action(name, category, [this, run] { (this->*run)(); });
    };
    // Here the value is copied when Options() runs, unlike in readOnly. A remote setting that
    // changes later shows up only after Options() has been called again.
    const auto remote = [](const char* name, int value) {
        return O::ReadOnly(name, "RemoteConfig", [value] { return OptionValue{value}; });
    };
    return {
        readOnly("killedEnemyCount", "Runtime Level Data", [this] { return killedEnemyCount(); }),
        readOnly("enemyUnitCount", "Runtime Level Data", [this] { return enemyUnitCount(); }),
        readOnly("combatCount", "Runtime Level Data", [this] { return combatCount(); }),
        readOnly("currentSectionIndex", "Runtime Level Data",
                 [this] { return currentSectionIndex(); }),
        readOnly("currentLevelIndex", "Runtime Level Data",
                 [this] { return currentLevelIndex(); }),
        O::Int("levelIndex", "Level", [this] { return levelIndex; },
               [this](int value) { levelIndex = value; }),
        O::Bool("activateBossLevel", "Level", [this] { return activateBossLevel(); },
                [this](bool on) { SetActivateBossLevel(on); }),
        action("SwitchLevel", "Level", &SRLevelDebuggerModel::SwitchLevel),
        action("SwitchToNextContext", "Level", &SRLevelDebuggerModel::SwitchToNextContext),
        action("SetBossTimerToZero", "BOSS", &SRLevelDebuggerModel::SetBossTimerToZero),
        action("ResetBossTimer", "BOSS", &SRLevelDebuggerModel::ResetBossTimer),
        action("SnapFinger", "ThanosMode", &SRLevelDebuggerModel::SnapFinger),
        O::Bool("NOADS", "NO ADS", [] { return AdManager::debug_no_ads; },
                [](bool on) { AdManager::debug_no_ads = on; }),
        O::Bool("useSRPBatcher", "Renderer", [] { return RenderPipelineSettings::useSRPBatcher(); },
                [](bool on) { RenderPipelineSettings::SetUseSRPBatcher(on); }),
        O::Bool("dynamicBatching", "Renderer",
                [] { return RenderPipelineSettings::dynamicBatching(); },
                [](bool on) { RenderPipelineSettings::SetDynamicBatching(on); }),
        O::Bool("makeFriendlySoldiersOp", "Cheats", [] { return makeFriendlySoldiersOverPowered; },
                [](bool on) { makeFriendlySoldiersOverPowered = on; }),
        action("SpawnDropBox", "Cheats", &SRLevelDebuggerModel::SpawnDropBox),
        action("ForceInterBox", "Cheats", &SRLevelDebuggerModel::ForceInterBox),
        action("Add10Grey", "Cheats", &SRLevelDebuggerModel::Add10Grey),
        action("Add10Yellow", "Cheats", &SRLevelDebuggerModel::Add10Yellow),
        action("AttachPowerArmor", "Cheats", &SRLevelDebuggerModel::AttachPowerArmor),
        action("SpawnDropPod", "Cheats", &SRLevelDebuggerModel::SpawnDropPod),
        action("ClearAnyMount", "Cheats", &SRLevelDebuggerModel::ClearAnyMount),
        O::Bool("ToggleExtraTags", "ToggleExtraTags", [this] { return ToggleExtraTags(); },
                [this](bool on) { SetToggleExtraTags(on); }),
        remote("ads_banner_min_level", RemoteConfigVars::ads_banner_min_level),
        remote("ads_int_min_level", RemoteConfigVars::ads_int_min_level),
        remote("ads_int_cooldown_int", RemoteConfigVars::ads_int_cooldown_int),
        remote("ads_rv_cooldown_inters", RemoteConfigVars::ads_rv_cooldown_inters),
        remote("ads_interopen_app_resume", RemoteConfigVars::ads_interopen_app_resume),
        remote("ads_interopen_delay", RemoteConfigVars::ads_interopen_delay),
        remote("ads_interopen_cooldown", RemoteConfigVars::ads_interopen_cooldown),
        remote("ads_interopen_cooldown_inters", RemoteConfigVars::ads_interopen_cooldown_inters),
        O::Action("rateus_show", "RemoteConfig", [this] { RateUsShow(); }),
        O::Bool("forceSoftOpenAppAds", "", [this] { return forceSoftOpenAppAds(); },
                [this](bool on) { SetForceSoftOpenAppAds(on); }),
        O::Bool("forceColdOpenAppAds", "", [this] { return forceColdOpenAppAds(); },
                [this](bool on) { SetForceColdOpenAppAds(on); }),
        O::Bool("forceNoInternet", "", [] { return s_forceNoInternet; },
                [](bool on) { s_forceNoInternet = on; }),
        O::Action("LogAudioVolume", "", [this] { LogAudioVolume(); }),
        action("ABPanel", "", &SRLevelDebuggerModel::ABPanel),
        action("MediationDebugger", "", &SRLevelDebuggerModel::MediationDebugger),
        action("ToggleUI", "", &SRLevelDebuggerModel::ToggleUI),
        action("AddFreeNuke", "", &SRLevelDebuggerModel::AddFreeNuke),
        action("AddFreePlane", "", &SRLevelDebuggerModel::AddFreePlane),
        action("ClearAllConsumables", "", &SRLevelDebuggerModel::ClearAllConsumables),
        action("ClearAllPlayerSave", "", &SRLevelDebuggerModel::ClearAllPlayerSave),
    };
}

// This and the next three getters go through runtimeLevelDataVo() without a null check, so the
// level data must exist before the console asks for them.
std::int32_t SRLevelDebuggerModel::killedEnemyCount() const {
    return runtimeLevelDataModel->runtimeLevelDataVo()->killedEnemyUnitCount;
}
std::int32_t SRLevelDebuggerModel::enemyUnitCount() const {
    return runtimeLevelDataModel->runtimeLevelDataVo()->enemyUnitCount;
}
std::int32_t SRLevelDebuggerModel::combatCount() const {
    return runtimeLevelDataModel->runtimeLevelDataVo()->combatCount;
}
std::int32_t SRLevelDebuggerModel::currentSectionIndex() const {
    return runtimeLevelDataModel->runtimeLevelDataVo()->currentSectionIndex;
}
std::int32_t SRLevelDebuggerModel::currentLevelIndex() const {
    return playerModel->currentLevelIndex();
}

// The flag is kept in the device preferences through PlayerPrefHelper, not in this model, so a new
// model instance reads the same setting.
bool SRLevelDebuggerModel::activateBossLevel() const {
    return PlayerPrefHelper::IsBossLevelActive(*playerPrefs);
}
void SRLevelDebuggerModel::SetActivateBossLevel(bool active) {
    PlayerPrefHelper::SetIsBossLevelActive(*playerPrefs, active);
}

// Sends the number typed into the levelIndex option as it stands; changing that option alone
// switches nothing. LevelContext answers the signal with DebugSwitchLevelCommand.
void SRLevelDebuggerModel::SwitchLevel() { debuggerSignals->OnSwitchLevelClick.Dispatch(levelIndex); }

// LevelContext answers with its leave chain, which saves the game, takes this very page off the
// console and ends in LoadGameFromEntry.
void SRLevelDebuggerModel::SwitchToNextContext() { levelSignals->SwitchLevelContext.Dispatch(); }

void SRLevelDebuggerModel::SetBossTimerToZero() { bossRewardedModel->SetRemainingTime(0.0f); }

void SRLevelDebuggerModel::ResetBossTimer() {
    bossRewardedModel->SetRemainingTime(kBossTimerSeconds);
}

// Gathers the victims first and damages them afterwards. Units of team 0, units that are not
// combat units and dead ones are left out before the halving, so the half is taken from the living
// enemies alone.
void SRLevelDebuggerModel::SnapFinger() {
    std::vector<std::shared_ptr<UnitVo>> victims;
    for (const std::shared_ptr<UnitVo>& unit : runtimeUnitModel->AllUnits()) {
        if (unit != nullptr && unit->team != 0 && unit->isCombatUnit &&
            !unit->unitStatsVo.isDead()) {
            victims.push_back(unit);
        }
    }
    // Units die (and may be removed from the model) inside the loop: it walks its own list.
    const std::size_t half = victims.size() / 2;
    // Integer division rounds down: of five victims the first two are hit, and a single one is
    // spared. The list holds shared pointers, so a unit removed from the model during the loop
    // remains valid here.
    for (std::size_t i = 0; i < half; ++i) {
        const std::shared_ptr<UnitVo>& unit = victims[i];
        GameObject* object = unit->gameObjectRef.get();
        BaseUnitMono* behaviour = object != nullptr ? object->GetComponent<BaseUnitMono>() : nullptr;
        // A unit without a scene object or behaviour is skipped but still counts towards the half;
        // no other unit takes its place.
        if (behaviour == nullptr) {
            continue;
        }
        // One point more than the health left, so a unit at 30 is dealt 31.
        behaviour->TakeDamage(unit->unitStatsVo.currentHealth() + 1);
    }
}

void SRLevelDebuggerModel::SpawnDropBox() {
    const std::shared_ptr<UnitVo> player = runtimeUnitModel->GetPlayer();
    GameObject* object = player != nullptr ? player->gameObjectRef.get() : nullptr;
    // Covers both a missing player and a player whose scene object is gone; there is then no
    // position to drop the box at.
    if (object == nullptr) {
        Debug::LogWarning("SpawnDropBox: the player has no scene object");
        return;
    }
    // The signal gets its own copy of the position, so the player moving on does not shift the
    // drop point.
    gameplaySignals->SpawnDropBoxAt.Dispatch(
        std::make_shared<Vector3>(object->transform()->position()), 5, false);
}

// LevelContext binds this signal to ShowInterstitialOnTime, so the option takes the game's usual
// route with a default request.
void SRLevelDebuggerModel::ForceInterBox() {
    gameplaySignals->SpawnAdDropBox.Dispatch(std::make_shared<InterstitialRequest>());
}

void SRLevelDebuggerModel::AddTenTags(CurrencyType type) {
    const std::shared_ptr<CurrencyVo>& wallet = playerModel->PlayerCurrency();
    // Adds the tags one at a time: the wallet receives ten additions of 1, not one of 10, each
    // marked as CHEAT so the source can be told from earned tags.
    for (int i = 0; i < kCheatTagCount; ++i) {
        wallet->AddCurrency(type, 1, TransformVo{}, CurrencySource::CHEAT);
    }
}

void SRLevelDebuggerModel::Add10Grey() { AddTenTags(CurrencyType::DOG_TAG_GREY); }
void SRLevelDebuggerModel::Add10Yellow() { AddTenTags(CurrencyType::DOG_TAG_YELLOW); }

// LevelContext maps this click to the same command that a player entering the mech spawn zone
// triggers.
void SRLevelDebuggerModel::AttachPowerArmor() {
    debuggerSignals->OnAttachMechMountClick.Dispatch();
}
void SRLevelDebuggerModel::SpawnDropPod() { debuggerSignals->OnSpawnDropPodClick.Dispatch(); }
void SRLevelDebuggerModel::ClearAnyMount() { debuggerSignals->OnClearAnyMountClick.Dispatch(); }

bool SRLevelDebuggerModel::ToggleExtraTags() const { return iapModel->HasExtraTagPurchased(); }
void SRLevelDebuggerModel::SetToggleExtraTags(bool /*owned*/) {
    // The setter flips the stored state and does not look at its argument, so calling it twice
    // with the same value ends where it began.
    iapModel->SetExtraTagPurchased(!iapModel->HasExtraTagPurchased());
}

void SRLevelDebuggerModel::RateUsShow() const {
    // Writes one log line per configured level; an empty list logs nothing.
    for (const int level : RemoteConfigVars::rateus_show) {
        Debug::Log(fmt::format("config: rateus_show {}", level));
    }
}

// Static and fed with the preferences, so other code can ask without having this model. A missing
// key reads as 0 and counts as off, and 1 is the one value that counts as on, matching what the
// setters write.
bool SRLevelDebuggerModel::ForceSoftOpenAppAds(const IPlayerPrefs& prefs) {
    return prefs.GetInt(kForceSoftOpenAppAds, 0) == 1;
}
bool SRLevelDebuggerModel::ForceColdOpenAppAds(const IPlayerPrefs& prefs) {
    return prefs.GetInt(kForceColdOpenAppAds, 0) == 1;
}
bool SRLevelDebuggerModel::forceSoftOpenAppAds() const { return ForceSoftOpenAppAds(*playerPrefs); }
void SRLevelDebuggerModel::SetForceSoftOpenAppAds(bool on) {
    playerPrefs->SetInt(kForceSoftOpenAppAds, on ? 1 : 0);
}
bool SRLevelDebuggerModel::forceColdOpenAppAds() const { return ForceColdOpenAppAds(*playerPrefs); }
void SRLevelDebuggerModel::SetForceColdOpenAppAds(bool on) {
    playerPrefs->SetInt(kForceColdOpenAppAds, on ? 1 : 0);
}

void SRLevelDebuggerModel::LogAudioVolume() const {
    Debug::Log(fmt::format("Audio is paused -> {}", AudioListener::pause()));
    Debug::Log(fmt::format("Audio -> {}", AudioListener::volume()));
}

void SRLevelDebuggerModel::ABPanel() { ServicesKit::ShowABTestPanel(); }

void SRLevelDebuggerModel::MediationDebugger() { Sdk::ads().ShowMediationDebugger(); }

void SRLevelDebuggerModel::ToggleUI() {
    // Every canvas of the loaded scenes, switched-off ones too, so a second toggle brings
    // back what the first hid. Nested canvases follow their root.
    std::vector<Canvas*> canvases;
    // The canvases are all collected before the first one is changed, so switching an object off
    // cannot disturb the walk through the scenes.
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true)) {
                canvases.push_back(canvas);
            }
        }
    }
    for (Canvas* canvas : canvases) {
        if (auto* group = canvas->GetComponent<CanvasGroup>()) {
            // Mirrors the alpha around one half: 1 becomes 0 and 0 becomes 1. A group at 0.25 goes
            // to 0.75 and returns on the next toggle.
            group->SetAlpha(1.0f - group->alpha());
        } else {
            // Flips the object's own flag, not its state in the hierarchy, so an inactive parent
            // does not affect the result.
            canvas->gameObject()->SetActive(!canvas->gameObject()->activeSelf());
        }
    }
}

// Follows the steps of a purchase without the store: the count is raised and saved before the
// signal goes out, so listeners find the new nuke already in the model. LevelContext then
// overrides the nuke building's level and clears its remaining time.
void SRLevelDebuggerModel::AddFreeNuke() {
    iapModel->AddFreeNukes(1, &modelSignals->OnFreeNukeConsumableChanged);
    iapModel->Save();
    TarnAnalyticsWrapper::EconomyEvent(ProductExtensions::Nuke(1), {}, "Nuke", "Nuke", "");
    iapSignals->OnFreeNukePurchased.Dispatch();
}

// The plane's counterpart of AddFreeNuke, with the same order of add, save, report and signal;
// here the airport building and the repair time follow.
void SRLevelDebuggerModel::AddFreePlane() {
    iapModel->AddFreePlanes(1, &modelSignals->OnFreePlaneConsumableChanged);
    iapModel->Save();
    TarnAnalyticsWrapper::EconomyEvent(ProductExtensions::Plane(1), {}, "Plane", "Plane", "");
    iapSignals->OnFreePlanePurchased.Dispatch();
}

// Passes the change signals for both counts but sends no purchase signal, so the building
// overrides bound to OnFreeNukePurchased and OnFreePlanePurchased are not run from here.
void SRLevelDebuggerModel::ClearAllConsumables() {
    iapModel->SetFreeNukeCount(0, &modelSignals->OnFreeNukeConsumableChanged);
    iapModel->SetFreePlaneCount(0, &modelSignals->OnFreePlaneConsumableChanged);
    iapModel->Save();
}

void SRLevelDebuggerModel::ClearAllPlayerSave() {
    if (!Debug::isDebugBuild()) {
        Debug::LogWarning("ClearAllPlayerSave: only in debug builds");
        return;
    }
    const std::filesystem::path folder = Application::persistentDataPath();
    // Comes before the press is counted, so a refused folder never arms the deletion.
    if (const std::string refusal = PlayerSaveCleaner::RefusalReason(folder); !refusal.empty()) {
        Debug::LogError("ClearAllPlayerSave refused: " + refusal);
        return;
    }
    // Uses unscaled time, so a paused or slowed game does not stretch the confirmation window. The
    // "5 s" in the message is plain text and has to be changed together with kConfirmSeconds.
    if (!saveCleaner_.Press(Time::unscaledTimeAsDouble())) {
        Debug::LogWarning("ClearAllPlayerSave: press again within 5 s to delete the saved game");
        return;
    }
    // Reached on the confirming press alone; the first press leaves the game running untouched.
    gameModel->Status()->SetValue(GameStatus::Blocked);
    for (const std::filesystem::path& path : PlayerSaveCleaner::DeleteOwnFiles(folder)) {
        Debug::Log("ClearAllPlayerSave: deleted " + path.string());
    }
    // Runs after the files are deleted and before quitting, so the preferences are cleared even
    // when none of the files existed or could be deleted.
    playerPrefs->DeleteAll();
    Application::Quit();
}

}  // namespace sv
