#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/UnitBoost.h"
#include "game/entities/buildings/SpawnerHqBuildingMono.h"
#include "game/ui/core/AdButton.h"
#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIEvent.h"

namespace sv {

class UnitVo;

// One boost icon of a unit slot.
class BuildingUpgradeBoost : public Behaviour {
public:
    Ref<Image> boost;

    void SetUp(const UnitBoost& unitBoost);
};

// The slot's button: free for the first unit, an ad (or a coupon) for the others.
class BuildingUpgradeSelectButton : public Behaviour {
public:
    enum class ButtonState { Select = 0, Ad = 1, SkipIt = 2 };

    Ref<AdButton> button;
    Ref<GameObject> selectState;
    Ref<GameObject> adState;

    void SetUp(ButtonState state, std::function<void()> action);

private:
    int clickToken_ = -1;
};

// One unit the building may produce: its picture, name, boosts and button.
class BuildingUpgradeUnit : public Behaviour {
public:
    std::vector<Ref<BuildingUpgradeBoost>> boosts;
    Ref<BuildingUpgradeSelectButton> selectButton;
    Ref<Text> unitName;
    Ref<Image> unitImage;

    void SetUp(const UnitVo& unit, const std::vector<UnitBoost>& unitBoosts,
               BuildingUpgradeSelectButton::ButtonState state, std::function<void()> action);
    void LoadIcon(const UnitVo& unit);
};

// Lets the player pick what a spawner building produces from the level it has just reached.
// The game stays paused while it is open.
class BuildingUpgradeWindow : public BaseMVCScreenView<Ref<SpawnerHqBuildingMono>> {
public:
    BuildingUpgradeWindow() { SetIsInjectable(true); }

    Inject<IEntityDataModel> entityDataModel{this};
    std::vector<Ref<BuildingUpgradeUnit>> units;
    Ref<ButtonBase> info;
    Ref<GameObject> infoContainer;
    UIEvent<std::int32_t> OnSelectedClicked;

    // Fills the slots from the building's unit group; false when it has none to offer.
    bool SetUp(const SpawnerHqBuildingMono& building, bool hasCoupon);
    void ToggleInfo();

    void Awake() override;
};

class BuildingUpgradeMediator : public BaseMVCScreenMediator<BuildingUpgradeWindow> {
public:
    static constexpr const char* kPlacement = "building_upgrade";

    Inject<IIAPModel> iapModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<AdSignals> adSignals{this};

    void OnRegister() override;
    void OnRemove() override;

protected:
    // Empty: every announcement shows the screen.
    const HideIfPresentSet* hideIfPresent() const override { return &hideIfPresent_; }

private:
    void OnSelectedClicked(std::int32_t index);
    void Choose(std::int32_t index);
    void Close();

    HideIfPresentSet hideIfPresent_;
    bool registered_ = false;
    int selectedToken_ = -1;
    // Cleared on removal, so an ad answering after the window went changes nothing.
    std::shared_ptr<bool> alive_;
};

}  // namespace sv
