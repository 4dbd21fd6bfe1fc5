#pragma once

#include <any>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ioc/BindingKey.h"

namespace sv {

class SignalBase;

// Values bound by type for the creation of one object (a command's signal values, a mediator's
// view). Consulted before the binder's own bindings, and only for the object being created:
// nothing is written into a binder, so nothing is replaced and nothing is left behind.
// Holds pointers: the values must outlive the scope (it lives on the creator's stack).
class ArgumentScope {
public:
    // Binds `value` (the stored form of a key type) under `type`.
    void Bind(TypeKey type, const std::any& value);
    bool Has(TypeKey type) const;
    // The value for an unnamed key, or null.
    const std::any* Find(const BindingKey& key) const;
    bool empty() const { return values_.empty(); }

    // Binds each dispatched value under its parameter type, in order. Throws SignalException:
    // COMMAND_VALUE_CONFLICT when two parameters share a type, COMMAND_NULL_INJECTION for an
    // empty value, COMMAND_VALUE_NOT_FOUND when values are missing.
    void BindSignalValues(const SignalBase& signal, std::span<const std::any> values,
                          std::string_view commandName);

private:
    std::vector<std::pair<TypeKey, const std::any*>> values_;
};

}  // namespace sv
