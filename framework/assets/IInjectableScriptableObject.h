#pragma once

#include <string>

namespace sv {

// A configuration asset that can receive injection from the asset context.
class IInjectableScriptableObject {
public:
    virtual ~IInjectableScriptableObject() = default;

    virtual const std::string& name() const = 0;
    virtual bool requiresContext() const = 0;
    virtual void SetRequiresContext(bool value) = 0;
    virtual bool registeredWithContext() const = 0;
    virtual void SetRegisteredWithContext(bool value) = 0;
    // When set, the asset is injected once and later requests are only logged.
    virtual bool autoRegisterWithContext() const = 0;
    virtual bool shouldRegister() const = 0;
};

}  // namespace sv
