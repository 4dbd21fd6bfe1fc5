/*
 * Shows the bomb count of the level's plane. Start looks the plane up once, and LateUpdate then
 * compares its count with the last one sent. A change goes to SetBombeCount, which replays the
 * punch and rewrites the text.
 */
#include "game/ui/hud/PlaneBombScreensView.h"

#include <string>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/entities/mounts/PlaneMount.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void PlaneBombScreensView::SetBombeCount(std::int32_t count) {
    if (transform()->childCount() > 0) {
        Transform* visual = transform()->GetChild(0);
        // A punch cut short leaves the scale wherever it was, so the rest scale is restored before
        // the next one starts. Otherwise quick drops would add up to a drifting size.
        Tweens::Kill(visual);
        visual->SetLocalScale(Vector3(kRestScale, kRestScale, kRestScale));
        TransformTweens::PunchScale(visual, Vector3(0.3f, 0.3f, 0.3f), 0.2f, 10, 1.0f);
    }
    if (bombeCount) {
        bombeCount->SetText(std::to_string(count));
    }
}

void PlaneBombScreensMediator::Start() {
    if (!runtimeUnitModel.get()) {
        return;  // never injected
    }
    planeMount_ = FindPlane();
    // Clearing without this check could close another screen that has taken the shared layer.
    if (!planeMount_ && HoldsItsLayer()) {
        ScreenSignalsExt::Clear(*screenSignals, GameScreens::PlaneBomb);
    }
}

void PlaneBombScreensMediator::LateUpdate() {
    if (!planeMount_ || planeMount_->bombCount == prevBombCount_) {
        return;
    }
    prevBombCount_ = planeMount_->bombCount;
    view->SetBombeCount(prevBombCount_);
}

PlaneMount* PlaneBombScreensMediator::FindPlane() const {
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit && unit->unitType == UnitType::MOUNT && unit->gameObjectRef) {
            if (auto* plane = unit->gameObjectRef->GetComponent<PlaneMount>()) {
                return plane;
            }
        }
    }
    return nullptr;
}

bool PlaneBombScreensMediator::HoldsItsLayer() const {
    for (const PanelRef& panel : screenModel->CurrentPanels()) {
        if (panel && panel->GetGameObject() == view->gameObject()) {
            return true;
        }
    }
    return false;
}

}  // namespace sv
