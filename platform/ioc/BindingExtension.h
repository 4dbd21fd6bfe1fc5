/*
 * Offers get-or-create shortcuts over InjectionBinder. The BindSingleton forms look for a binding
 * first and create one only when none is found; the cross-context forms pass that result through
 * Shared, and the Instance forms then ask the binder for the object. Because an existing binding
 * wins, the concrete type or value a caller passes may go unused.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "platform/ioc/InjectionBinder.h"

namespace sv {

// Binding forms that first return what is already bound (here or in the shared binder), so a
// later context binding the same type gets the one instance that exists.
class BindingExtension {
public:
    template <class TDirect>
    static std::shared_ptr<Binding> BindSingleton(InjectionBinder& binder) {
        // A type bound to itself: key and concrete class are the same.
        return BindSingleton<TDirect, TDirect>(binder);
    }
    template <class TAbstract, class TConcrete>
    static std::shared_ptr<Binding> BindSingleton(InjectionBinder& binder) {
        // The existing binding is returned as it is. If IFoo is already bound to FooA, a call with
        // FooB leaves FooA in place, and the binding is not turned into a singleton either.
        if (auto existing = binder.GetBinding<TAbstract>()) {
            return existing;
        }
        if constexpr (std::is_abstract_v<TConcrete>) {
            // An interface nobody bound yet: nothing to build, so asking for it reports
            // NOT_INSTANTIABLE instead of the call failing to compile for every caller.
            return binder.Bind<TAbstract>().ToSingleton();
        } else {
            return binder.Bind<TAbstract>().template To<TConcrete>().ToSingleton();
        }
    }
    template <class TDirect, class V>
    static std::shared_ptr<Binding> BindSingleton(InjectionBinder& binder, V&& value) {
        // Here the passed value is dropped, so callers should use what the binding resolves to,
        // not the object they passed.
        if (auto existing = binder.GetBinding<TDirect>()) {
            return existing;
        }
        // ToSingleton leaves the type at Value after ToValue. The builder converts to the
        // shared_ptr being returned.
        return binder.Bind<TDirect>().ToValue(std::forward<V>(value)).ToSingleton();
    }

    template <class TDirect>
    static std::shared_ptr<Binding> BindCrossContextSingleton(InjectionBinder& binder) {
        // A binding found in the context's own binder is moved to the shared one too, not just a
        // new one.
        return Shared(BindSingleton<TDirect>(binder));
    }
    template <class TAbstract, class TConcrete>
    static std::shared_ptr<Binding> BindCrossContextSingleton(InjectionBinder& binder) {
        return Shared(BindSingleton<TAbstract, TConcrete>(binder));
    }
    template <class TDirect, class V>
    static std::shared_ptr<Binding> BindCrossContextSingleton(InjectionBinder& binder, V&& value) {
        return Shared(BindSingleton<TDirect>(binder, std::forward<V>(value)));
    }

    template <class TDirect>
    static Stored<TDirect> BindSingletonInstance(InjectionBinder& binder) {
        BindSingleton<TDirect>(binder);
        // Asks the binder instead of returning a new object, so the result is right when the
        // binding already existed. This request also triggers the first build and injection if
        // they are still due.
        return binder.GetInstance<TDirect>();
    }
    template <class TAbstract, class TConcrete>
    static Stored<TAbstract> BindSingletonInstance(InjectionBinder& binder) {
        BindSingleton<TAbstract, TConcrete>(binder);
        return binder.GetInstance<TAbstract>();
    }
    template <class TDirect, class V>
    static Stored<TDirect> BindSingletonInstance(InjectionBinder& binder, V&& value) {
        // The returned object can differ from the value passed in, when the type was bound before.
        BindSingleton<TDirect>(binder, std::forward<V>(value));
        return binder.GetInstance<TDirect>();
    }

    template <class TDirect>
    static Stored<TDirect> BindCrossContextSingletonInstance(InjectionBinder& binder) {
        // The binding is moved before its instance is requested.
        BindCrossContextSingleton<TDirect>(binder);
        return binder.GetInstance<TDirect>();
    }
    template <class TAbstract, class TConcrete>
    static Stored<TAbstract> BindCrossContextSingletonInstance(InjectionBinder& binder) {
        BindCrossContextSingleton<TAbstract, TConcrete>(binder);
        return binder.GetInstance<TAbstract>();
    }
    template <class TDirect, class V>
    static Stored<TDirect> BindCrossContextSingletonInstance(InjectionBinder& binder, V&& value) {
        BindCrossContextSingleton<TDirect>(binder, std::forward<V>(value));
        return binder.GetInstance<TDirect>();
    }

    // The binder's instance of T; the binding is ignored.
    template <class T>
    static Stored<T> GetInstance(const std::shared_ptr<Binding>&, InjectionBinder& binder) {
        return binder.GetInstance<T>();
    }

private:
    static std::shared_ptr<Binding> Shared(std::shared_ptr<Binding> binding) {
        // A binding already marked as shared needs no second move, so repeated calls from several
        // contexts leave its registration untouched.
        if (!binding->isCrossContext()) {
            binding->CrossContext();
        }
        return binding;
    }
};

}  // namespace sv
