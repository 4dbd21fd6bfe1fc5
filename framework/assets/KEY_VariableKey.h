/*
 * Pairs a read-only interface for a variable's identifier with an asset class that stores it.
 */
#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace sv {

class IVariableKey {
public:
    virtual ~IVariableKey() = default;
    virtual const std::string& ID() const = 0;
};

// A variable's identifier kept as an asset.
class KEY_VariableKey : public Object, public IVariableKey {
public:
    // Leaves the identifier empty; there is no setter to fill it later.
    KEY_VariableKey() = default;
    explicit KEY_VariableKey(std::string id) : _id(std::move(id)) {}

    const std::string& ID() const override { return _id; }

private:
    std::string _id;
};

}  // namespace sv
