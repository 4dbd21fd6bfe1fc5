#pragma once

#include <memory>
#include <string>

#include "platform/ioc/InjectionTraits.h"
#include "platform/ioc/TypeName.h"

namespace sv {

class MVCCommandBase;

// A command class as a value: what a binding lists and a binder creates.
struct CommandType {
    TypeKey type;
    std::string name;
    std::shared_ptr<MVCCommandBase> (*make)();

    bool operator==(const CommandType& other) const { return type == other.type; }
};

template <class C>
const CommandType& CommandTypeOf() {
    static const CommandType type{TypeKey(typeid(C)), TypeName<C>(), [] {
                                      return std::shared_ptr<MVCCommandBase>(std::make_shared<C>());
                                  }};
    return type;
}

}  // namespace sv
