#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/mediation/MediatorLite.h"
#include "platform/engine/GameObject.h"
#include "platform/ioc/InjectionTraits.h"
#include "platform/ioc/TypeName.h"

namespace sv {

// A mediator type bound to a view type, with what the binder needs to make one: behaviours
// are added to the view's object, lite mediators are plain objects. A type that is neither
// has no way to be made.
struct MediatorType {
    TypeKey type = TypeKey(typeid(void));
    std::string name;
    bool isTrueMediator = false;  // implements IMediator
    std::function<Component*(GameObject&)> addComponent;
    std::function<Component*(const GameObject&)> findComponent;
    std::function<std::shared_ptr<MediatorLite>()> makeLite;

    template <class T>
    static MediatorType Of() {
        MediatorType m;
        m.type = TypeKey(typeid(T));
        m.name = TypeName<T>();
        m.isTrueMediator = std::is_base_of_v<IMediator, T>;
        if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
            m.addComponent = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
            m.findComponent = [](const GameObject& go) -> Component* {
                return go.GetComponent<T>();
            };
        } else if constexpr (std::is_base_of_v<MediatorLite, T> &&
                             std::is_default_constructible_v<T>) {
            m.makeLite = [] { return std::make_shared<T>(); };
        }
        return m;
    }
};

}  // namespace sv
