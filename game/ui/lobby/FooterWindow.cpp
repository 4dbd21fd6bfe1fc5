/*
 * Switches the lobby between sections, keeping one current section and the tab faces in step with
 * it. Taps arrive through FooterClick and outside requests through the ChangeSection signal; both
 * end in SetFooterItems, which may refuse. Only the tap path can lead to an interstitial.
 */
#include "game/ui/lobby/FooterWindow.h"

#include "framework/screen/SafeAreaBannerPosition.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/services/frontends/AdManager.h"
#include "platform/engine/Debug.h"

namespace sv {

void FooterWindow::Start() {
    InjectableMVCScreenView<>::Start();
    screenSignals->CloseSplashLayer.Dispatch();
    for (const Ref<FooterItem>& item : footerItems) {
        if (item) {
            item->clickAction = [this](SectionType section) { FooterClick(section); };
        }
    }
    // currentSection_ starts as Shop, so this call passes the same-section check and opens the
    // campaign.
    SetFooterItems(SectionType::Campaign);
    for (const Ref<FooterItemLockedVisuals>& visuals : footerLocked) {
        if (visuals && visuals->Section == SectionType::Equipment) {
            visuals->SetUp(!equipmentService->IsEquipmentUnlocked(),
                           equipmentService->GetUnlockLevel());
        }
    }
    globalSignals->ChangeSection.AddListener(this, &FooterWindow::OnChangeSection);
    listening_ = true;
}

void FooterWindow::OnDestroy() {
    if (listening_) {
        globalSignals->ChangeSection.RemoveListener(this, &FooterWindow::OnChangeSection);
        listening_ = false;
    }
    InjectableMVCScreenView<>::OnDestroy();
}

bool FooterWindow::SetFooterItems(SectionType section) {
    if (section == currentSection_) {
        return false;
    }
    // A refused section returns from inside the switch, before any signal goes out, so the old
    // screen and tab faces stay as they were.
    switch (section) {
        case SectionType::Shop:
            AdManager::SetBannerVisible(false, 0.0f);
            break;
        case SectionType::Equipment:
            if (!equipmentService->IsEquipmentUnlocked()) {
                Debug::LogError(kSectionLocked);
                return false;
            }
            AdManager::HideBanner(0.0f);
            break;
        case SectionType::Leaderboard:
            Debug::LogError(kNotAvailable);
            return false;
        default:
            AdManager::HideBanner(0.0f);
            break;
    }
    screenSignals->SafeAreaChanged.Dispatch(SafeAreaBannerPosition::NoSafeArea);
    // currentSection_ must still name the old section here; it moves on only after the new
    // screen's open call.
    ScreenSignalsExt::Clear(*screenSignals, LobbyScreens::SectionToScreen(currentSection_));
    ScreenSignalsExt::OpenSync(*screenSignals, LobbyScreens::SectionToScreen(section));
    currentSection_ = section;
    for (const Ref<FooterItem>& item : footerItems) {
        if (item) {
            item->SetState(section);
        }
    }
    return true;
}

void FooterWindow::FooterClick(SectionType section) {
    // The switch comes first in the condition, so tapping Campaign while already there returns
    // false and shows no ad.
    if (SetFooterItems(section) && section == SectionType::Campaign &&
        abTestService->InterstitialLobby() == AbTestKeys::ACTIVE) {
        adService->TryShowInterstitial(kBackToLobbyPlacement);
    }
}

void FooterWindow::SetFooterState(bool shown) {
    if (container) {
        container->SetActive(shown);
    }
}

}  // namespace sv
