#pragma once

namespace sv {

// Components that size their own rect from its content (run before the rect is placed).
class ILayoutSelfController {
public:
    virtual ~ILayoutSelfController() = default;
    virtual void FitSelf() = 0;
};

// Components that place and size the children of their rect (run after it is placed).
class ILayoutGroupController {
public:
    virtual ~ILayoutGroupController() = default;
    virtual void LayoutChildren() = 0;
};

}  // namespace sv
