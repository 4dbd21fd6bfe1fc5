#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace sv {

class AdBtnView;

// How many claims of a timed tile are left in its window.
class ShopPackUsesView : public Behaviour {
public:
    std::string usesText = "Uses left: {0}";
    Ref<Text> uses;
    Ref<AdBtnView> adBtnView;

    void SetUp(int usesLeft);
    // The skip face while the player holds `count` things that skip the ad, the watch-ad face
    // otherwise.
    void SetAdBtn(int count);
};

}  // namespace sv
