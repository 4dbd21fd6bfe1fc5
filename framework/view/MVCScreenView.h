#pragma once

#include <any>
#include <memory>
#include <string>

#include "framework/screen/IPanel.h"
#include "framework/screen/IPanelVO.h"
#include "framework/view/MVCView.h"

namespace sv {

template <class TParam = void>
class MVCScreenView;

// Base of every screen. The screen manager places it, sets its request and registers it; it
// never registers by itself.
template <>
class MVCScreenView<void> : public MVCView, public IPanel {
public:
    MVCScreenView() { SetAutoRegisterWithContext(false); }

    const std::shared_ptr<IPanelVO>& vo() const override { return vo_; }
    void SetVo(std::shared_ptr<IPanelVO> vo) override { vo_ = std::move(vo); }
    GameObject* GetGameObject() const override { return gameObject(); }
    // The screen's key; empty unless a screen says otherwise.
    virtual std::string Key() const { return ""; }

private:
    std::shared_ptr<IPanelVO> vo_;
};

// A screen opened with a parameter of type TParam.
template <class TParam>
class MVCScreenView : public MVCScreenView<void> {
public:
    TParam screenParam{};

    // Takes the request's parameter as a TParam; one of another type (or none) leaves the
    // default.
    void CastParams() override {
        if (!vo()) {
            return;
        }
        if (const auto* param = std::any_cast<TParam>(&vo()->Params())) {
            screenParam = *param;
        }
    }
};

}  // namespace sv
