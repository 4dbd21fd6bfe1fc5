#pragma once

#include <string>

namespace sv {

// The behaviour of a pooled scene object.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    // Called when the object is handed out, once it is active (and placed under its parent).
    virtual void OnGetFromPool() = 0;
    // Called when the object is given back, before it is deactivated.
    virtual void OnReturnFromPool() = 0;
    // The key of the pool the object belongs to; set by the pool when it makes the object.
    virtual const std::string& PoolKey() const = 0;
    virtual void SetPoolKey(std::string key) = 0;
};

}  // namespace sv
