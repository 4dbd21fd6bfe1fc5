#pragma once

#include <memory>

#include "platform/ioc/Injectable.h"

namespace sv {

class IProcessProvider;

// A small reusable object that runs for a while and is then given back to its context's
// process provider for the next use.
class Process : public Injectable, public std::enable_shared_from_this<Process> {
public:
    // The provider that handed this process out; it owns its processes, so the link is weak.
    std::shared_ptr<IProcessProvider> ProcessProvider() const { return provider_.lock(); }
    bool isActive() const { return _isActive; }

    virtual void OnCreate() {}
    virtual void OnGet() { _isActive = true; }
    virtual void OnReturn() { _isActive = false; }

protected:
    bool _isActive = false;

private:
    friend class ProcessProvider;
    std::weak_ptr<IProcessProvider> provider_;
};

}  // namespace sv
