/*
 * Forwards the slider's changes to OnSliderValueChanged, which is looked up at each change and so
 * may be set after Awake; SetUp moves the slider without notifying.
 */
#include "game/ui/lobby/SliderView.h"

namespace sv {

void SliderView::SetUp(float value) {
    if (slider) {
        slider->SetValueWithoutNotify(value);
    }
}

void SliderView::Awake() {
    if (slider) {
        token_ = slider->onValueChanged.AddListener([this](float value) {
            if (OnSliderValueChanged) {
                OnSliderValueChanged(value);
            }
        });
    }
}

void SliderView::OnDestroy() {
    if (slider && token_ >= 0) {
        slider->onValueChanged.RemoveListener(token_);
    }
    token_ = -1;
}

}  // namespace sv
