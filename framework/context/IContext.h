#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace sv {

class MVCView;

// What views and roots need of a context: its root object and the four view operations.
class IContext {
public:
    virtual ~IContext() = default;

    // The root scene object the context was created for.
    virtual Ref<GameObject> GetContextView() const = 0;

    virtual void AddView(MVCView& view) = 0;
    virtual void RemoveView(MVCView& view) = 0;
    virtual void EnableView(MVCView& view) = 0;
    virtual void DisableView(MVCView& view) = 0;
};

}  // namespace sv
