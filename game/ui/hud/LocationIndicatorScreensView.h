#pragma once

#include "framework/screen/ScreenSignals.h"
#include "game/data/vo/IndicateLocationArgs.h"
#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class Camera;
class GameObject;

// Points at a place on the battlefield: a marker above a target near the middle of the screen,
// otherwise an arrow on a circle round the centre turned toward it; a message may go with it.
class LocationIndicatorScreensView : public InjectableMVCScreenView<IndicateLocationArgs> {
public:
    // Share of the screen's width: the marker's reach and the arrow's circle.
    static constexpr float kReachShare = 0.4f;
    static constexpr float kMarkerLift = 50.0f;

    Inject<ScreenSignals> screenSignals{this};
    Ref<GameObject> arrowPointRoot;
    Ref<GameObject> arrowDirectionalRoot;
    Ref<Text> message;

    void Init();
    void ShowPosition(Ref<Transform> from, Ref<Transform> to, float seconds);
    void Close();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ShowMarker(const Vector3& screenPoint);
    void ShowArrow(const Vector3& screenPoint, bool behind);
    static void SetShown(const Ref<GameObject>& object, bool shown);

    // A handle: the level's camera goes with its scene while this screen may stay.
    Ref<Camera> camera_;
    Ref<Transform> showPosFrom_;
    Ref<Transform> showPosTo_;
    // Dies with the screen, so an old delay never closes a newer indicator.
    Tween selfClose_;
};

class LocationIndicatorScreensMediator : public Mediator {
public:
    Inject<LocationIndicatorScreensView*> view{this};

    void OnRegister() override { view->Init(); }
};

}  // namespace sv
