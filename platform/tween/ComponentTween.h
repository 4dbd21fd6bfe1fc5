#pragma once

#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"

namespace sv {

// A tween of one value of a component, read and written through a handle so that a destroyed
// component is never touched; the component is the tween's target (for Tweens::Kill) and its
// death ends the tween quietly. A null component gives an empty handle.
template <class T, class C, class Get, class Set>
Tween ComponentTween(C* component, const T& endValue, float duration, Get get, Set set) {
    if (component == nullptr) {
        return Tween();
    }
    const Ref<C> ref(component);
    return Tweens::To(
               [ref, get]() -> T {
                   const C* c = ref.get();
                   return c != nullptr ? get(*c) : T{};
               },
               [ref, set](const T& value) {
                   if (C* c = ref.get()) {
                       set(*c, value);
                   }
               },
               endValue, duration)
        .SetTarget(component, [ref] { return static_cast<bool>(ref); });
}

}  // namespace sv
