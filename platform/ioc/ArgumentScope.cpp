/*
 * Keeps a short list of type and value-pointer pairs that is searched linearly. BindSignalValues
 * fills it from a dispatched signal, pairing the signal's parameter types with the values by
 * position, and Find then answers lookups from it. Has guards the signal path against a second
 * value for a type.
 */
#include "platform/ioc/ArgumentScope.h"

#include <algorithm>
#include <string>

#include "platform/ioc/IocException.h"
#include "platform/ioc/SignalBase.h"
#include "platform/ioc/TypeName.h"

namespace sv {

// Stores the address of the value and makes no duplicate check; with two entries of one type, Find
// returns the earlier.
void ArgumentScope::Bind(TypeKey type, const std::any& value) {
    values_.emplace_back(type, &value);
}

bool ArgumentScope::Has(TypeKey type) const {
    return std::any_of(values_.begin(), values_.end(),
                       [&](const auto& entry) { return entry.first == type; });
}

const std::any* ArgumentScope::Find(const BindingKey& key) const {
    // Values are bound without names, so a named key can never match here.
    if (!key.name.empty()) {
        return nullptr;
    }
    const auto it = std::find_if(values_.begin(), values_.end(),
                                 [&](const auto& entry) { return entry.first == key.type; });
    return it == values_.end() ? nullptr : it->second;
}

void ArgumentScope::BindSignalValues(const SignalBase& signal, std::span<const std::any> values,
                                     std::string_view commandName) {
    const auto types = signal.GetTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        // Also catches a type put in earlier through Bind. For parameters (int, int) the second
        // pass throws, whatever the number of values.
        if (Has(types[i])) {
            throw SignalException(
                "SignalCommandBinder: You have attempted to map more than one value of type: " +
                    TypeName(types[i]) + " in Command: " + std::string(commandName) +
                    ". Only the first value of a type will be injected. You may want to place "
                    "your values in a VO, instead.",
                SignalExceptionType::COMMAND_VALUE_CONFLICT);
        }
        // Must precede the reads of values[i] below.
        if (i >= values.size()) {
            throw SignalException(
                "Could not find an unused injectable value to inject in to Command: " +
                    std::string(commandName) + " for Type: " + TypeName(types[i]),
                SignalExceptionType::COMMAND_VALUE_NOT_FOUND);
        }
        if (signal.IsNullValue(i, values[i])) {
            throw SignalException(
                "SignalCommandBinder attempted to bind a null value from a signal to Command: " +
                    std::string(commandName) + " to type: " + TypeName(types[i]),
                SignalExceptionType::COMMAND_NULL_INJECTION);
        }
        Bind(types[i], values[i]);
    }
}

}  // namespace sv
