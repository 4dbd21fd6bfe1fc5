#pragma once

#include <memory>

#include "framework/screen/IPanelVO.h"

namespace sv {

class GameObject;

// An opened screen: the request it was opened with and its scene object. Screen views
// implement it; the screen manager sets `vo` before the screen registers with its context.
class IPanel {
public:
    virtual ~IPanel() = default;

    // Null until the manager places the screen.
    virtual const std::shared_ptr<IPanelVO>& vo() const = 0;
    virtual void SetVo(std::shared_ptr<IPanelVO> vo) = 0;
    virtual GameObject* GetGameObject() const = 0;

    // Sent to every panel component of a new screen once `vo` is set: typed screens convert
    // vo()->Params() here; others need not override it.
    virtual void CastParams() {}
};

}  // namespace sv
