#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class Text;

// The video-coupon pack's size label, by the player's "pricing" group: 15 coupons in group 0,
// 25 in group 1; outside the test the label stays as authored.
class TempABSetVideoCouponContentText : public Behaviour {
public:
    static constexpr const char* kGroup0Text = "15x\nVideo Coupons";
    static constexpr const char* kGroup1Text = "25x\nVideo Coupons";

    // Its own object's label when none is named.
    Ref<Text> textMeshProUGUI;

    void Awake() override;
};

}  // namespace sv
