/*
 * Keeps a flag that follows the soldier into and out of the heal area, which the update reads to
 * decide whether to heal; zones of other types leave the flag alone.
 */
#pragma once

#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"

namespace sv {

// The heal zone heals the soldier by 50 at most ten times a second, walking or not.
class HandleHealInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    static constexpr int kHealAmount = 50;
    // With 50 per heal this caps the healing at about 500 a second.
    static constexpr float kHealEverySeconds = 0.1f;

    bool isInHealZone() const { return isInHealZone_; }

protected:
    void OnInteractableEnter(IInteractable& zone) override {
        SetCurrentInteractablePlayerIsIn(&zone);
        if (zone.interactableType() == InteractableType::HEAL_AREA) {
            isInHealZone_ = true;
        }
    }
    void OnInteractableExit(IInteractable& zone) override {
        BaseOnPlayerInteractableCommand::OnInteractableExit(zone);
        if (zone.interactableType() == InteractableType::HEAL_AREA) {
            isInHealZone_ = false;
        }
    }
    void OnUpdate() override;

private:
    bool isInHealZone_ = false;
    // Not reset on exit, so stepping out and back in does not bring the next heal forward.
    float lastHealTime_ = 0.0f;
};

}  // namespace sv
