#pragma once

#include "game/data/signals/SignalGroupFields.h"
#include "platform/engine/Transform.h"
#include "platform/ioc/Signal.h"

namespace sv {

// Camera moves and fades, performed by the camera manager and the fade screen.
class CameraSignals {
public:
    // Pan to the object and back.
    Signal<Ref<Transform>> PanInOutToObject;
    // Pan to the object and stay.
    Signal<Ref<Transform>> PanToObject;
    Signal<Ref<Transform>> CutToObject;
    Signal<> SwitchToPlayerCamera;
    Signal<Ref<Transform>> PanCloseToObject;
    // Seconds.
    Signal<float> FadeIn;
    // Seconds.
    Signal<float> FadeOut;
    Signal<> SwitchToPlaneCamera;
    Signal<> OnPanInOutStarted;
    Signal<> OnPanInOutFinished;
};

template <>
struct SignalGroupFields<CameraSignals> {
    using G = CameraSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    static constexpr std::tuple fields{
        F<Ref<Transform>>{"PanInOutToObject", &G::PanInOutToObject},
        F<Ref<Transform>>{"PanToObject", &G::PanToObject},
        F<Ref<Transform>>{"CutToObject", &G::CutToObject},
        F<>{"SwitchToPlayerCamera", &G::SwitchToPlayerCamera},
        F<Ref<Transform>>{"PanCloseToObject", &G::PanCloseToObject},
        F<float>{"FadeIn", &G::FadeIn},
        F<float>{"FadeOut", &G::FadeOut},
        F<>{"SwitchToPlaneCamera", &G::SwitchToPlaneCamera},
        F<>{"OnPanInOutStarted", &G::OnPanInOutStarted},
        F<>{"OnPanInOutFinished", &G::OnPanInOutFinished},
    };
};

static_assert(SignalCount<CameraSignals>() == 10);
static_assert(FieldsCoverGroup<CameraSignals>());

}  // namespace sv
