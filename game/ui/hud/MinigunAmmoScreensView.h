/*
 * Pairs a view that only writes a number with a mediator that holds the turret and decides when to
 * rewrite it.
 */
#pragma once

#include <cstdint>

#include "framework/view/MVCScreenView.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

class MinigunMount;

// The rounds left in the minigun turret the player mans.
class MinigunAmmoScreensView : public MVCScreenView<> {
public:
    // May be unset; SetAmmoCount then does nothing.
    Ref<Text> ammoCountText;

    void SetAmmoCount(std::int32_t count);
};

class MinigunAmmoScreensMediator : public Mediator {
public:
    Inject<MinigunAmmoScreensView*> view{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    void OnRegister() override;
    void LateUpdate() override;

private:
    // Null when no minigun has a driver.
    MinigunMount* FindMannedTurret() const;

    Ref<MinigunMount> minigunMount_;
    std::int32_t prevAmmoCount_ = 0;
};

}  // namespace sv
