#pragma once

#include <memory>

#include "framework/screen/IPanel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sv {

// A handle to an open screen's panel component: tests false once the screen is destroyed, so
// the screen model never holds a dead panel across frames.
class PanelRef {
public:
    PanelRef() = default;
    explicit PanelRef(IPanel& panel)
        : component_(dynamic_cast<Component*>(&panel)), vo_(panel.vo()) {}

    IPanel* get() const { return dynamic_cast<IPanel*>(component_.get()); }
    IPanel* operator->() const { return get(); }
    explicit operator bool() const { return static_cast<bool>(component_); }
    const Ref<Component>& component() const { return component_; }
    // The request the panel had when it was listed; outlives the panel while others hold it.
    std::shared_ptr<IPanelVO> listedVo() const { return vo_.lock(); }

    friend bool operator==(const PanelRef& a, const PanelRef& b) {
        return a.component_.identity() == b.component_.identity();
    }

private:
    Ref<Component> component_;
    std::weak_ptr<IPanelVO> vo_;
};

}  // namespace sv
