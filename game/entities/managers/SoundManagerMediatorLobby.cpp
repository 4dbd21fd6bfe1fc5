/*
 * Gives the lobby's sound view its clips before listening for button taps, so the first tap
 * already finds its clip, and answers each tap with one flat sound.
 */
#include "game/entities/managers/SoundManagerMediatorLobby.h"

#include <utility>

#include "game/entities/managers/SoundEvents.h"

namespace sv {

void SoundManagerMediatorLobby::OnRegister() {
    view->Init(soundModel->GetSoundList());
    SoundEvents::ButtonClick.AddListener(this, &SoundManagerMediatorLobby::OnButtonClick);
    registered_ = true;
}

void SoundManagerMediatorLobby::OnRemove() {
    // Clearing the flag while testing it makes a repeated removal do nothing.
    if (std::exchange(registered_, false)) {
        SoundEvents::ButtonClick.RemoveListener(this, &SoundManagerMediatorLobby::OnButtonClick);
    }
}

void SoundManagerMediatorLobby::OnButtonClick(SoundType /*asked*/) {
    view->PlayClipSpatial(SoundType::TAP, 1.0f, 1.0f);
}

}  // namespace sv
