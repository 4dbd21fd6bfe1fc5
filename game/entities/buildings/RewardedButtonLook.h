#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

// A rewarded button pad shows the ad look, or the video-ticket look when the player holds
// coupons.
inline void ShowRewardedButtonLook(const Ref<GameObject>& adLook, const Ref<GameObject>& ticketLook,
                                   bool ticketShown) {
    if (GameObject* ad = adLook.get()) {
        ad->SetActive(!ticketShown);
    }
    if (GameObject* ticket = ticketLook.get()) {
        ticket->SetActive(ticketShown);
    }
}

}  // namespace sv
