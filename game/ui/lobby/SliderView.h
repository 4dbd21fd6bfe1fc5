#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Slider.h"

namespace sv {

// A slider that hands every change to whoever set OnSliderValueChanged.
class SliderView : public Behaviour {
public:
    Ref<Slider> slider;
    std::function<void(float)> OnSliderValueChanged;

    // Shows a value without reporting it.
    void SetUp(float value);

    void Awake() override;
    void OnDestroy() override;

private:
    int token_ = -1;
};

}  // namespace sv
