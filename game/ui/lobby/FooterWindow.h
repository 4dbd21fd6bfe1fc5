#pragma once

#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/data/enums/SectionType.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/services/AbTestService.h"
#include "game/data/services/AdService.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/ui/core/InjectableMVCScreenView.h"
#include "game/ui/lobby/FooterItem.h"
#include "game/ui/lobby/FooterItemLockedVisuals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"

namespace sv {

// The lobby's row of section tabs. A switch closes the shown section's screen and opens the
// new one before it returns; the equipment tab stays locked until two levels are finished.
class FooterWindow : public InjectableMVCScreenView<> {
public:
    static constexpr const char* kBackToLobbyPlacement = AdPlacementKeys::BACK_TO_LOBBY;
    static constexpr const char* kSectionLocked = "Section locked";
    static constexpr const char* kNotAvailable = "Not available";

    Inject<ScreenSignals> screenSignals{this};
    Inject<IIAPModel> iapModel{this};
    Inject<EquipmentService> equipmentService{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<AdService> adService{this};
    Inject<AbTestService> abTestService{this};

    Ref<GameObject> container;
    std::vector<Ref<FooterItem>> footerItems;
    std::vector<Ref<FooterItemLockedVisuals>> footerLocked;

    SectionType currentSection() const { return currentSection_; }

    // True when it switched.
    bool SetFooterItems(SectionType section);
    // A tap; going back to the campaign this way may show an interstitial.
    void FooterClick(SectionType section);
    void SetFooterState(bool shown);

    void Start() override;
    void OnDestroy() override;

private:
    void OnChangeSection(SectionType section) { SetFooterItems(section); }

    SectionType currentSection_ = SectionType::Shop;
    bool listening_ = false;
};

}  // namespace sv
