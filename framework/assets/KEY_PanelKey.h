/*
 * Pairs an interface for reading and changing a screen's resource name with an asset class that
 * stores it, so that holders of a key can depend on the interface alone.
 */
#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace sv {

class IPanelKey {
public:
    virtual ~IPanelKey() = default;
    // The reference shows later changes made through SetResourceName.
    virtual const std::string& ResourceName() const = 0;
    virtual void SetResourceName(std::string name) = 0;
};

// A screen key kept as an asset.
class KEY_PanelKey : public Object, public IPanelKey {
public:
    KEY_PanelKey() = default;
    explicit KEY_PanelKey(std::string resourceName) : _resourceName(std::move(resourceName)) {}

    const std::string& ResourceName() const override { return _resourceName; }
    void SetResourceName(std::string name) override { _resourceName = std::move(name); }

private:
    std::string _resourceName;
};

}  // namespace sv
