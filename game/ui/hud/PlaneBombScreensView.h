#pragma once

#include <cstdint>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/ui/core/BaseMVCScreenMediator.h"
#include "game/ui/core/BaseMVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace sv {

class PlaneMount;

// The bombs left in the player's bomber. The counter's visual is the view's first child.
class PlaneBombScreensView : public BaseMVCScreenView<> {
public:
    static constexpr float kRestScale = 1.15f;

    Ref<Text> bombeCount;

    // Punches the counter and writes `count`.
    void SetBombeCount(std::int32_t count);
};

// Follows the level's plane; with no plane in the level the counter closes itself.
class PlaneBombScreensMediator : public BaseMVCScreenMediator<PlaneBombScreensView> {
public:
    Inject<ScreenSignals> screenSignals{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    void Start() override;
    void LateUpdate() override;

protected:
    // None: the screen keeps the opacity its template gives it.
    const HideIfPresentSet* hideIfPresent() const override { return nullptr; }

private:
    PlaneMount* FindPlane() const;
    // Whether this counter is what layer 9 shows now; the layer is shared with other screens.
    bool HoldsItsLayer() const;

    Ref<PlaneMount> planeMount_;
    std::int32_t prevBombCount_ = 0;
};

}  // namespace sv
