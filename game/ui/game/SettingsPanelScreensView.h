/*
 * Declares the settings panel and the mediator that serves it. The panel holds its widgets and a
 * set of std::function slots through which a tap or a toggle can leave it, so the view needs no
 * service of its own for that. Both classes inject the player and purchase models and the UI and
 * screen signals, while the gameplay signals, the A/B test service and the ad service are injected
 * into the mediator alone.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/services/AbTestService.h"
#include "game/data/services/AdService.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/InjectableMVCScreenView.h"
#include "game/ui/lobby/SliderView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/sdk/IAdsSdk.h"

namespace sv {

// The settings panel: sound volume, haptics, notifications, privacy and the player's id.
class SettingsPanelScreensView : public InjectableMVCScreenView<> {
public:
    // The positional placeholders take the code first and the message second, so a code of 3 with
    // the message "denied" reads "Code: 3 Message: denied". Swapping the arguments would still
    // format and only mislead.
    static constexpr const char* kConsentErrorFormat =
        "OnCFCompletionAction returned error! Code: {0} Message: {1}";

    Inject<ScreenSignals> screenSignals{this};
    Inject<UISignals> uiSignals{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IIAPModel> iapModel{this};

    bool isLobby = false;
    Ref<ButtonBase> closeBGButton;
    Ref<ButtonBase> closeButton;
    Ref<ButtonBase> restoreButton;
    Ref<ButtonBase> privacyButton;
    Ref<ButtonBase> satoriIdButton;
    Ref<SliderView> soundSlider;
    Ref<Toggle> hapticToggle;
    Ref<Toggle> notificationsToggle;
    Ref<GameObject> notificationsObj;
    Ref<Text> configTestText;
    Ref<Text> satoriIdText;

    // These slots start empty, and calling an empty std::function throws std::bad_function_call,
    // so a caller has to check that a slot is set first.
    std::function<void(float)> SetSoundVolume;
    std::function<void(bool)> ToggleHaptic;
    std::function<void(bool)> ToggleNotifications;
    std::function<void()> RestorePurchase;
    std::function<void()> OnClose;

    // The three flags are the mediator's; the panel keeps only the level.
    void Init(bool hasNoAds, bool soundEnabled, bool hapticEnabled, std::int32_t levelIndex);
    // Reads 0 until a level is stored, so 0 alone does not tell whether Init has run.
    std::int32_t currentLevelIndex() const { return currentLevelIndex_; }

    void Close();
    void OpenPrivacySettings();
    void CopyIdentifier();
    // The publisher's pages; only template buttons call them.
    void OpenWebSite();
    void OpenFacebook();
    void OpenInstagram();
    void OpenX();
    void OpenYoutube();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshNotifications();
    void RequestNotifications(bool on);
    Routine AwaitPermission();
    // An empty optional means the flow ended without an error; the code and message exist only
    // when it holds a value, so test it before reading.
    void OnConsentFlowDone(const std::optional<ConsentError>& error);
    static void OpenSocial(const char* network);

    std::int32_t currentLevelIndex_ = 0;
    // Each token starts at -1, which stands for no listener held. One token per control lets each
    // listener be taken off by itself.
    int closeBGToken_ = -1;
    int closeToken_ = -1;
    int restoreToken_ = -1;
    int privacyToken_ = -1;
    int idToken_ = -1;
    int hapticToken_ = -1;
    int notificationsToken_ = -1;
    // Made per panel and cleared when it goes: a late consent answer then touches nothing.
    std::shared_ptr<bool> alive_;
};

class SettingsPanelScreensMediator : public Mediator {
public:
    // An alias of the shared placement key rather than a second literal, so the two cannot drift
    // apart.
    static constexpr const char* kLobbyPlacement = AdPlacementKeys::BACK_TO_LOBBY;

    Inject<SettingsPanelScreensView*> view{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<UISignals> uiSignals{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<AbTestService> abTestService{this};
    Inject<AdService> adService{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void InitView();
    void Close();

    bool registered_ = false;
};

}  // namespace sv
