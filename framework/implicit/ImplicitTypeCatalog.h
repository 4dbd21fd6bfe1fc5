#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/mediation/IMVCMediationBinder.h"
#include "platform/ioc/BindingBuilder.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {

enum class InjectionBindingScope { SINGLE_CONTEXT = 0, CROSS_CONTEXT = 1 };

// A type the implicit binder can build: how to make one and reach its injectable side.
struct ImplicitConcreteType {
    TypeKey type = TypeKey(typeid(void));
    std::string name;
    std::function<std::shared_ptr<void>()> make;
    std::function<Injectable*(void*)> injectable;

    template <class C>
    static ImplicitConcreteType Of() {
        ImplicitConcreteType t;
        t.type = TypeKey(typeid(C));
        t.name = TypeName<C>();
        if constexpr (std::is_class_v<C> && !std::is_abstract_v<C> &&
                      std::is_default_constructible_v<C>) {
            t.make = [] { return std::static_pointer_cast<void>(std::make_shared<C>()); };
            t.injectable = [](void* object) {
                return detail::AsInjectable(static_cast<C*>(object));
            };
        }
        return t;
    }
};

// One key of an implicit binding, with the built object's form for that key (none when the
// built type does not implement the key).
struct ImplicitBindKey {
    TypeKey type = TypeKey(typeid(void));
    std::string name;
    bool implemented = false;
    std::function<std::shared_ptr<Binding>(InjectionBinder&)> bind;
    std::function<std::any(const std::shared_ptr<void>&)> view;

    template <class K, class C>
    static ImplicitBindKey Of() {
        ImplicitBindKey k;
        k.type = KeyOf<K>();
        k.name = TypeName<K>();
        k.implemented = std::is_base_of_v<K, C>;
        k.bind = [](InjectionBinder& binder) { return binder.Bind<K>().binding(); };
        if constexpr (std::is_base_of_v<K, C>) {
            k.view = [](const std::shared_ptr<void>& object) {
                return std::any(std::shared_ptr<K>(std::static_pointer_cast<C>(object)));
            };
        }
        return k;
    }
};

// The annotations of one type.
struct ImplicitTypeEntry {
    struct ImplementedBy {
        ImplicitConcreteType defaultType;
        ImplicitBindKey key;  // this interface, as the default type's form
        InjectionBindingScope scope = InjectionBindingScope::SINGLE_CONTEXT;
    };
    struct Implements {
        std::optional<ImplicitBindKey> key;  // none: the class itself
        InjectionBindingScope scope = InjectionBindingScope::SINGLE_CONTEXT;
        std::optional<BindingName> name;
        std::optional<TypeKey> nameType;  // a type given where a name belongs
    };
    using MediationStep = std::function<void(IMVCMediationBinder&)>;

    TypeKey type = TypeKey(typeid(void));
    std::string name;
    std::string nameSpace;
    ImplicitConcreteType self;
    ImplicitBindKey selfKey;
    std::optional<ImplementedBy> implementedBy;
    std::vector<Implements> implements;
    bool mediatedBy = false;
    bool mediates = false;
    MediationStep mediation;  // none when the annotation names no type
};

// The program's own type catalogue, as registrations made at start-up:
//   ImplicitTypeCatalog::Program().Type<IPlayerModel>().ImplementedBy<PlayerModel>();
//   ImplicitTypeCatalog::Program().Type<ShopModel>().Implements<IShopModel>(CROSS_CONTEXT);
//   ImplicitTypeCatalog::Program().Type<SoundView>().MediatedBy<SoundMediator>();
class ImplicitTypeCatalog {
public:
    template <class T>
    class Annotator {
    public:
        explicit Annotator(ImplicitTypeEntry& entry) : entry_(entry) {}

        template <class TDefault>
        Annotator& ImplementedBy(
            InjectionBindingScope scope = InjectionBindingScope::SINGLE_CONTEXT) {
            entry_.implementedBy = ImplicitTypeEntry::ImplementedBy{
                ImplicitConcreteType::Of<TDefault>(), ImplicitBindKey::Of<T, TDefault>(), scope};
            return *this;
        }
        // Binds T under the interface I.
        template <class I>
        Annotator& Implements(InjectionBindingScope scope = InjectionBindingScope::SINGLE_CONTEXT,
                              std::optional<BindingName> name = std::nullopt) {
            entry_.implements.push_back({ImplicitBindKey::Of<I, T>(), scope, std::move(name), {}});
            return *this;
        }
        // Binds T under itself.
        Annotator& Implements(InjectionBindingScope scope,
                              std::optional<BindingName> name = std::nullopt) {
            entry_.implements.push_back({std::nullopt, scope, std::move(name), {}});
            return *this;
        }
        // Binds T under itself, named by a type (almost always a mistake; the scan says so).
        template <class TName>
        Annotator& ImplementsNamedByType(InjectionBindingScope scope) {
            entry_.implements.push_back(
                {std::nullopt, scope, BindingName(TypeName<TName>()), TypeKey(typeid(TName))});
            return *this;
        }
        // TMediator void: the annotation names no mediator.
        template <class TMediator>
        Annotator& MediatedBy() {
            entry_.mediatedBy = true;
            if constexpr (!std::is_void_v<TMediator>) {
                entry_.mediation = [](IMVCMediationBinder& b) {
                    b.Bind<T>().template To<TMediator>();
                };
            }
            return *this;
        }
        // TView void: the annotation names no view.
        template <class TView>
        Annotator& Mediates() {
            entry_.mediates = true;
            if constexpr (!std::is_void_v<TView>) {
                entry_.mediation = [](IMVCMediationBinder& b) { b.Bind<TView>().template To<T>(); };
            }
            return *this;
        }

    private:
        ImplicitTypeEntry& entry_;
    };

    // The catalogue the implicit binders of the game read.
    static ImplicitTypeCatalog& Program();

    // The entry of T, made on first use; entries keep their registration order.
    template <class T>
    Annotator<T> Type() {
        const TypeKey key(typeid(T));
        for (auto& entry : entries_) {
            if (entry->type == key) {
                return Annotator<T>(*entry);
            }
        }
        auto entry = std::make_unique<ImplicitTypeEntry>();
        entry->type = key;
        entry->name = TypeName<T>();
        entry->nameSpace = NamespaceOf(entry->name);
        entry->self = ImplicitConcreteType::Of<T>();
        entry->selfKey = ImplicitBindKey::Of<T, T>();
        entries_.push_back(std::move(entry));
        return Annotator<T>(*entries_.back());
    }

    // The entries whose namespace is not empty and starts with one of the prefixes, prefix by
    // prefix (an entry matching two prefixes comes twice).
    std::vector<const ImplicitTypeEntry*> Collect(const std::vector<std::string>& prefixes) const;
    void Clear() { entries_.clear(); }

    // "sv::game::Foo" -> "sv::game"; "" for a type outside any namespace.
    static std::string NamespaceOf(const std::string& typeName);

private:
    std::vector<std::unique_ptr<ImplicitTypeEntry>> entries_;
};

}  // namespace sv
