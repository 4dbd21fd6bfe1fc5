/*
 * Shows one of the lobby soldier's looks and plays its effects, skipping whatever reference is
 * missing.
 */
#include "game/ui/lobby/CharacterView.h"

namespace sv {

int CharacterView::ForceIdleHash() {
    static const int hash = Animator::StringToHash(kForceIdle);
    return hash;
}

void CharacterView::SetCharacter(std::size_t lookIndex) {
    if (visualRoots.empty()) {
        return;
    }
    // With three looks, index 5 becomes 2. The empty check above must come first, or size() - 1
    // would wrap around to a huge index.
    if (lookIndex >= visualRoots.size()) {
        lookIndex = visualRoots.size() - 1;
    }
    for (std::size_t i = 0; i < visualRoots.size(); ++i) {
        if (visualRoots[i]) {
            visualRoots[i]->SetActive(i == lookIndex);
        }
    }
}

void CharacterView::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void CharacterView::PlayRankUpgradeParticle() {
    if (rankUpgradeParticle) {
        rankUpgradeParticle->Play();
    }
}

void CharacterView::PlayResurrectParticle() {
    if (resurrectParticle) {
        resurrectParticle->Play();
    }
}

void CharacterView::Start() {
    if (animator) {
        animator->SetTrigger(ForceIdleHash());
    }
}

}  // namespace sv
