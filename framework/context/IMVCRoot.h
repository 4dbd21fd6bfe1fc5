#pragma once

#include <memory>
#include <string>

#include "framework/context/IContext.h"

namespace sv {

// What a view looks for on its ancestors: a root that can give it a context.
class IMVCRoot {
public:
    virtual ~IMVCRoot() = default;

    virtual const std::string& name() const = 0;
    virtual bool requiresContext() const = 0;
    virtual void SetRequiresContext(bool value) = 0;
    virtual bool registeredWithContext() const = 0;
    virtual void SetRegisteredWithContext(bool value) = 0;
    virtual bool autoRegisterWithContext() const = 0;
    virtual bool enabled() const = 0;
    virtual bool shouldRegister() const = 0;
    // Creates the context first when there is none yet.
    virtual std::shared_ptr<IContext> context() = 0;
    virtual void SetContext(std::shared_ptr<IContext> context) = 0;
};

}  // namespace sv
