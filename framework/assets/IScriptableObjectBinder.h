/*
 * Declares the interface that takes a configuration asset and injects it.
 */
#pragma once

namespace sv {

class IInjectableScriptableObject;

class IScriptableObjectBinder {
public:
    virtual ~IScriptableObjectBinder() = default;
    virtual void Inject(IInjectableScriptableObject* injectable) = 0;
};

}  // namespace sv
