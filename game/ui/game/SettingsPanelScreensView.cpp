/*
 * Runs the settings panel in two halves. The view hooks its widgets in Start, fills them from the
 * player model and reports changes through callbacks such as ToggleHaptic. The mediator sets those
 * callbacks in OnRegister, where they write to the model or dispatch signals, and clears them in
 * OnRemove. Outside the lobby it also pauses the game while the panel is registered, and closes
 * the panel when the last enemy flag is captured. Notification permission and the consent flow
 * answer later, so their results are handled apart from the tap that began them.
 */
#include "game/ui/game/SettingsPanelScreensView.h"

#include <utility>

#include <fmt/format.h>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/utils/GameLinks.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/RemoteConfigVars.h"
#include "game/ui/ButtonHooks.h"
#include "game/ui/popups/OffersBanner.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/IDevice.h"
#include "platform/sdk/ILocalNotifications.h"
#include "platform/sdk/Sdk.h"

namespace sv {
namespace {

void OpenPage(const std::string& url) {
    if (!url.empty()) {
        Sdk::device().OpenURL(url);
    }
}

// Gives -1 for a missing toggle, which UnhookToggle reads as not hooked.
int HookToggle(const Ref<Toggle>& toggle, std::function<void(bool)> listener) {
    return toggle ? toggle->onValueChanged.AddListener(std::move(listener)) : -1;
}

void UnhookToggle(const Ref<Toggle>& toggle, int& token) {
    if (toggle && token >= 0) {
        toggle->onValueChanged.RemoveListener(token);
    }
    // Reset even when the toggle is gone, so a second call removes nothing.
    token = -1;
}

}  // namespace

void SettingsPanelScreensView::Init(bool /*hasNoAds*/, bool /*soundEnabled*/,
                                    bool /*hapticEnabled*/, std::int32_t levelIndex) {
    // Kept for OnConsentFlowDone, which compares it with the banner's minimum level. The mediator
    // calls Init again after each purchase update, so the value is refreshed then too.
    currentLevelIndex_ = levelIndex;
    if (restoreButton) {
        restoreButton->gameObject()->SetActive(false);
    }
}

void SettingsPanelScreensView::Close() {
    if (OnClose) {
        OnClose();
    }
}

void SettingsPanelScreensView::Awake() {
    InjectableMVCScreenView::Awake();
    // Shared with the consent callback, which can outlast the view: it can still read this flag
    // when the view itself is gone.
    alive_ = std::make_shared<bool>(true);
}

void SettingsPanelScreensView::Start() {
    InjectableMVCScreenView::Start();
    if (closeBGButton) {
        closeBGToken_ = closeBGButton->onClick.AddListener([this] { Close(); });
    }
    if (closeButton) {
        closeToken_ = closeButton->onClick.AddListener([this] { Close(); });
    }
    if (soundSlider) {
        // Hands over the callback as it stands now, whereas the haptic listener looks its own up
        // at each change. SetSoundVolume therefore has to be set before Start.
        soundSlider->OnSliderValueChanged = SetSoundVolume;
    }
    hapticToken_ = HookToggle(hapticToggle, [this](bool on) {
        if (ToggleHaptic) {
            ToggleHaptic(on);
        }
    });
    notificationsToken_ = HookToggle(notificationsToggle, [this](bool on) { RequestNotifications(on); });
    restoreToken_ = HookAction(restoreButton, RestorePurchase);
    if (privacyButton) {
        privacyToken_ = privacyButton->onClick.AddListener([this] { OpenPrivacySettings(); });
    }
    if (satoriIdButton) {
        idToken_ = satoriIdButton->onClick.AddListener([this] { CopyIdentifier(); });
    }
    if (satoriIdText) {
        satoriIdText->SetText(Sdk::device().UniqueIdentifier());
    }
    if (configTestText) {
        configTestText->SetText(RemoteConfigVars::test_options_title);
    }
    if (soundSlider) {
        soundSlider->SetUp(playerModel->SoundVolume());
    }
    if (hapticToggle) {
        // Set without notifying, or filling in the stored value would come back through the
        // listener as if the player had changed it.
        hapticToggle->SetIsOnWithoutNotify(playerModel->HapticEnabled());
    }
    RefreshNotifications();
    if (privacyButton) {
        privacyButton->gameObject()->SetActive(true);
    }
}

void SettingsPanelScreensView::OnDisable() {
    // The close button is not among these: its hook stays until OnDestroy.
    UnhookAction(closeBGButton, closeBGToken_);
    UnhookAction(restoreButton, restoreToken_);
    UnhookAction(privacyButton, privacyToken_);
    UnhookAction(satoriIdButton, idToken_);
    UnhookToggle(hapticToggle, hapticToken_);
    UnhookToggle(notificationsToggle, notificationsToken_);
    if (soundSlider) {
        // The slider's callback leads into the mediator, so it is dropped along with the other
        // hooks.
        soundSlider->OnSliderValueChanged = nullptr;
    }
    InjectableMVCScreenView::OnDisable();
}

void SettingsPanelScreensView::OnDestroy() {
    // From here on a late consent result is ignored.
    if (alive_) {
        *alive_ = false;
    }
    UnhookAction(closeButton, closeToken_);
    InjectableMVCScreenView::OnDestroy();
}

// The toggle is on only when the player wants notifications and the device lets them through;
// the row goes when the player told the device never to ask again.
void SettingsPanelScreensView::RefreshNotifications() {
    const NotificationPermission permission = Sdk::notifications().Permission();
    if (notificationsToggle) {
        notificationsToggle->SetIsOnWithoutNotify(playerModel->NotificationsEnabled() &&
                                                  permission == NotificationPermission::Allowed);
    }
    if (notificationsObj) {
        notificationsObj->SetActive(permission != NotificationPermission::DeniedDontAskAgain);
    }
}

void SettingsPanelScreensView::RequestNotifications(bool on) {
    // Turning off, or turning on with permission already given, is stored at once. Turning on
    // without permission stores nothing yet and leaves the decision to AwaitPermission.
    if (!on || Sdk::notifications().Permission() == NotificationPermission::Allowed) {
        if (ToggleNotifications) {
            ToggleNotifications(on);
        }
        RefreshNotifications();
        return;
    }
    StartRoutine(AwaitPermission());
}

Routine SettingsPanelScreensView::AwaitPermission() {
    // Holding the shared request keeps it alive across the frames in which the routine waits for
    // the answer.
    const std::shared_ptr<const PermissionRequest> request = Sdk::notifications().RequestPermission();
    while (!request->finished) {
        co_await NextFrame{};
    }
    // Only the two denied states count as a refusal. Another status still stores the wish, though
    // RefreshNotifications shows the toggle on only when the permission is Allowed.
    const bool refused = request->status == NotificationPermission::Denied ||
                         request->status == NotificationPermission::DeniedDontAskAgain;
    // A refusal stores nothing, and the toggle goes back to what is true.
    if (!refused && ToggleNotifications) {
        ToggleNotifications(true);
    }
    RefreshNotifications();
}

void SettingsPanelScreensView::OpenPrivacySettings() {
    // The banner makes room for the consent flow; OnConsentFlowDone decides whether it returns.
    AdManager::HideBanner(0.0f);
    Sdk::ads().ShowConsentFlowForExistingUser(
        [this, alive = alive_](std::optional<ConsentError> error) {
            // Tested before the view is touched, because the captured pointer may no longer be
            // valid when the flow ends.
            if (*alive) {
                OnConsentFlowDone(error);
            }
        });
}

void SettingsPanelScreensView::OnConsentFlowDone(const std::optional<ConsentError>& error) {
    // Comes before the error check, so a failed flow also brings the banner back. With a minimum
    // level of 3, index 2 leaves it hidden and index 3 lets it show, unless no-ads rules it out.
    if (currentLevelIndex_ >= RemoteConfigVars::ads_banner_min_level) {
        ShowBannerUnlessNoAds(*iapModel);
    }
    if (error) {
        // When the flow fails, the privacy policy page opens in its place, if an address is set.
        OpenPage(GameLinks::Get().privacyPolicy);
        Debug::LogError(fmt::format(kConsentErrorFormat, error->code, error->message));
    }
}

void SettingsPanelScreensView::CopyIdentifier() {
    if (satoriIdText) {
        // Copies the text on display, so the clipboard matches what the player sees.
        Sdk::device().SetClipboard(satoriIdText->text());
    }
}

void SettingsPanelScreensView::OpenWebSite() { OpenPage(GameLinks::Get().webSite); }
void SettingsPanelScreensView::OpenFacebook() { OpenSocial("facebook"); }
void SettingsPanelScreensView::OpenInstagram() { OpenSocial("instagram"); }
void SettingsPanelScreensView::OpenX() { OpenSocial("x"); }
void SettingsPanelScreensView::OpenYoutube() { OpenSocial("youtube"); }

void SettingsPanelScreensView::OpenSocial(const char* network) {
    const auto& socials = GameLinks::Get().socials;
    // A network missing from the links is ignored, and OpenPage does the same for an empty
    // address.
    if (const auto it = socials.find(network); it != socials.end()) {
        OpenPage(it->second);
    }
}

void SettingsPanelScreensMediator::OnRegister() {
    registered_ = true;
    // Gives the view its level index at once; the listener below repeats this whenever purchases
    // change.
    InitView();
    iapSignals->UpdatedPurchases.AddListener(this, &SettingsPanelScreensMediator::InitView);
    view->SetSoundVolume = [this](float volume) { playerModel->SetSoundVolume(volume); };
    view->ToggleHaptic = [this](bool on) { playerModel->SetHapticEnabled(on); };
    view->ToggleNotifications = [this](bool on) { playerModel->SetNotificationsEnabled(on); };
    view->RestorePurchase = [this] { iapSignals->RestorePurchasesOnIos.Dispatch(); };
    view->OnClose = [this] { Close(); };
    // OnRemove reads isLobby again to undo these two steps, so it must not change in between, or
    // the pause and its end would not pair up.
    if (!view->isLobby) {
        uiSignals->PauseGame.Dispatch(true);
        gameplaySignals->OnLastEnemyFlagCaptured.AddListener(this,
                                                             &SettingsPanelScreensMediator::Close);
    }
}

void SettingsPanelScreensMediator::OnRemove() {
    // Lets only the first removal after a registration through, so the game is not told twice to
    // resume.
    if (!std::exchange(registered_, false)) {
        return;
    }
    iapSignals->UpdatedPurchases.RemoveListener(this, &SettingsPanelScreensMediator::InitView);
    // These callbacks capture the mediator, so the view must not keep them once it is removed.
    view->SetSoundVolume = nullptr;
    view->ToggleHaptic = nullptr;
    view->ToggleNotifications = nullptr;
    view->RestorePurchase = nullptr;
    view->OnClose = nullptr;
    if (!view->isLobby) {
        uiSignals->PauseGame.Dispatch(false);
        gameplaySignals->OnLastEnemyFlagCaptured.RemoveListener(
            this, &SettingsPanelScreensMediator::Close);
    }
}

void SettingsPanelScreensMediator::InitView() {
    view->Init(iapModel->HasNoAdsPurchased(), playerModel->SoundEnabled(),
               playerModel->HapticEnabled(), playerModel->currentLevelIndex());
}

void SettingsPanelScreensMediator::Close() {
    // The interstitial is tried only in the lobby and only with the test active; the panel is
    // cleared afterwards whether or not an ad was shown.
    if (view->isLobby && abTestService->InterstitialLobby() == AbTestKeys::ACTIVE) {
        adService->TryShowInterstitial(kLobbyPlacement);
    }
    // The panel has one screen name in the lobby and another in the game, and isLobby picks the
    // one to clear.
    ScreenSignalsExt::Clear(*screenSignals,
                            view->isLobby ? LobbyScreens::SettingsPanel : GameScreens::SettingsPanel);
}

}  // namespace sv
