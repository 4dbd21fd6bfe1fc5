#pragma once

#include "platform/engine/AuthoredEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace sv {

class GameObject;

// A trigger that reacts only to the player's soldier walking in and out.
class PlayerPresentTrigger : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void OnPlayerEnter() = 0;
    virtual void OnPlayerExit() = 0;
};

class HideGameObjectOnPlayerPresent : public PlayerPresentTrigger {
public:
    Ref<GameObject> targetObject;

protected:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
};

class ShowGameObjectOnPlayerPresent : public PlayerPresentTrigger {
public:
    Ref<GameObject> targetObject;

protected:
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
};

// Moves and turns an object between two authored poses as the player comes and goes.
class TransformObjectOnPlayerPresent : public PlayerPresentTrigger {
public:
    Ref<Transform> targetObject;
    float duration = 0.5f;
    Ease ease = Ease::OutQuad;
    Ref<Transform> presentTransform;
    Ref<Transform> nonPresentTransform;

protected:
    void OnPlayerEnter() override { MoveTo(presentTransform); }
    void OnPlayerExit() override { MoveTo(nonPresentTransform); }

private:
    void MoveTo(const Ref<Transform>& pose) const;
};

// Runs authored calls (button pads of crates and pods) as the player comes and goes.
class OnPlayerPresentTrigger : public PlayerPresentTrigger {
public:
    AuthoredEvent onPlayerEnter;
    AuthoredEvent onPlayerExit;

protected:
    void OnPlayerEnter() override { onPlayerEnter.Invoke(); }
    void OnPlayerExit() override { onPlayerExit.Invoke(); }
};

}  // namespace sv
