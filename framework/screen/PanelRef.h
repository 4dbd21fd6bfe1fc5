#pragma once

#include "framework/screen/IPanel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sv {

// A handle to an open screen's panel component: tests false once the screen is destroyed, so
// the screen model never holds a dead panel across frames.
class PanelRef {
public:
    PanelRef() = default;
    explicit PanelRef(IPanel& panel) : component_(dynamic_cast<Component*>(&panel)) {}

    IPanel* get() const { return dynamic_cast<IPanel*>(component_.get()); }
    IPanel* operator->() const { return get(); }
    explicit operator bool() const { return static_cast<bool>(component_); }
    const Ref<Component>& component() const { return component_; }

    friend bool operator==(const PanelRef& a, const PanelRef& b) {
        return a.component_.identity() == b.component_.identity();
    }

private:
    Ref<Component> component_;
};

}  // namespace sv
