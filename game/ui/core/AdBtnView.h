#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class Button;
class GameObject;

// A rewarded offer's button: the skip face while the player holds what skips the ad, the
// watch-ad face otherwise.
class AdBtnView : public Behaviour {
public:
    Ref<GameObject> skipIt;
    Ref<GameObject> watchAd;
    Ref<Button> button;

    void SetUp(int skipItCount);
    // A token for RemoveListener; -1 without a button.
    int AddListener(std::function<void()> action);
    void RemoveListener(int token);
    void SetActive(bool state);
};

}  // namespace sv
