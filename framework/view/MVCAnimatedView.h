/*
 * Declares a view that animates itself open and can also be handled as a panel. The transition
 * settings are read once, during Awake, so they must be set before it; later changes do not reach
 * the tween already made.
 */
#pragma once

#include <memory>

#include "framework/screen/IPanel.h"
#include "framework/view/MVCView.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class CanvasGroup;

enum class ScreenTransitionType { None = 0, Disolve = 1, Scale = 2 };

// A view that opens with a fade of its canvas group or a scale from 0.7.
class MVCAnimatedView : public MVCView, public IPanel {
public:
    ScreenTransitionType TransitionType = ScreenTransitionType::Disolve;
    bool UseIndependentTime = true;
    float _openAnimationDuration = 0.5f;
    // May be empty: the scale then falls on the first child, or on the view itself if it has none.
    Ref<Transform> _scaleObject;

    MVCAnimatedView() = default;
    // A clone plays its own open tween.
    MVCAnimatedView(const MVCAnimatedView& other)
        : MVCView(other),
          IPanel(other),
          TransitionType(other.TransitionType),
          UseIndependentTime(other.UseIndependentTime),
          _openAnimationDuration(other._openAnimationDuration),
          _scaleObject(other._scaleObject),
          _canvasGroup(other._canvasGroup) {}

    const std::shared_ptr<IPanelVO>& vo() const override { return vo_; }
    void SetVo(std::shared_ptr<IPanelVO> vo) override { vo_ = std::move(vo); }
    GameObject* GetGameObject() const override { return gameObject(); }

    void Awake() override;
    void OnDestroy() override;

    // Still a default Tween before Awake, and afterwards too when the transition is None.
    const Tween& openTween() const { return _tween; }

private:
    void Open();

    // Left out of the copy constructor, as is _tween, so a clone starts without a panel request.
    std::shared_ptr<IPanelVO> vo_;
    Ref<CanvasGroup> _canvasGroup;
    Tween _tween;
};

}  // namespace sv
