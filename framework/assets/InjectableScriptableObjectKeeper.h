#pragma once

#include <optional>
#include <vector>

#include "framework/assets/InjectableScriptableObjectRoot.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace sv {

// Lists configuration assets of a scene and, at its start, asks the root to inject the ones
// that can receive injection, in order.
class InjectableScriptableObjectKeeper : public Behaviour {
public:
    Ref<InjectableScriptableObjectRoot> _scriptableObjectRoot;
    std::vector<Ref<Object>> _scriptableObjects;
    // Built from _scriptableObjects at start unless set.
    std::optional<std::vector<Ref<Object>>> _injectableScriptableObjects;

    void Start() override;
};

}  // namespace sv
