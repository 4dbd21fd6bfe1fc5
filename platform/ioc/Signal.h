#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

#include "platform/ioc/SignalBase.h"

namespace sv {

// A typed event with up to four parameters. Parameters follow the injection forms: a class X
// (or shared_ptr<X>) travels as shared_ptr<X>, X* as X*, Ref<X> as Ref<X>, values by value, so
// Signal<UnitVo, bool> dispatches (std::shared_ptr<UnitVo>, bool).
//
// Dispatch calls, synchronously and in this order: typed listeners in the order added, the
// one-time typed listeners (then cleared), the array listeners (command binders) in the order
// added, the one-time array listeners (then cleared). The lists are taken as they stand when
// the dispatch begins: a listener removed meanwhile still runs this time, one added meanwhile
// waits for the next dispatch. Adding a listener that is already there does nothing.
template <class... A>
class Signal : public SignalBase {
    static_assert(sizeof...(A) <= 4, "a signal has at most four parameters");

public:
    using Listener = Callback<void(const Stored<A>&...)>;

    using SignalBase::AddListener;
    using SignalBase::AddOnce;
    using SignalBase::RemoveListener;

    // Member listeners: identity is (object, operation). The shared_ptr forms keep the
    // object alive while it listens; the raw forms skip an object gone before its turn (see
    // Callback::Of).
    template <class O, class T, class... P>
    requires std::invocable < void (T::*)(P...), T*, const Stored<A>
    &... > void AddListener(O* target, void (T::*fn)(P...)) {
        typed_.Add(Listener::Of(target, fn));
    }
    template <class O, class T, class... P>
    requires std::invocable < void (T::*)(P...), T*, const Stored<A>
    &... > void AddListener(std::shared_ptr<O> target, void (T::*fn)(P...)) {
        typed_.Add(Listener::Of(std::move(target), fn));
    }
    template <class O, class T, class... P>
    requires std::invocable < void (T::*)(P...), T*, const Stored<A>
    &... > void AddOnce(O* target, void (T::*fn)(P...)) {
        onceTyped_.Add(Listener::Of(target, fn));
    }
    template <class O, class T, class... P>
    requires std::invocable < void (T::*)(P...), T*, const Stored<A>
    &... > void AddOnce(std::shared_ptr<O> target, void (T::*fn)(P...)) {
        onceTyped_.Add(Listener::Of(std::move(target), fn));
    }

    // Lambda listeners: keep the token to remove them.
    ListenerToken AddListener(Listener listener) {
        const ListenerToken token = listener.key();
        typed_.Add(std::move(listener));
        return token;
    }
    ListenerToken AddOnce(Listener listener) {
        const ListenerToken token = listener.key();
        onceTyped_.Add(std::move(listener));
        return token;
    }

    void Dispatch(const Stored<A>&... values) {
        const auto listeners = typed_.Snapshot();
        const auto once = onceTyped_.TakeAll();
        const ArraySnapshot arrays = TakeArrayListeners();
        // A listener may destroy the signal (its owner goes away): the array listeners, which
        // are handed the signal itself, are then not called.
        const std::weak_ptr<void> alive = arrays.empty() ? std::weak_ptr<void>() : lifetime();
        for (const auto* list : {listeners.get(), once.get()}) {
            if (list != nullptr) {
                for (const auto& listener : *list) {
                    listener(values...);
                }
            }
        }
        if (!arrays.empty() && !alive.expired()) {
            DispatchToArrayListeners(*this, alive, arrays, SignalValues{std::any(values)...});
        }
    }

    std::span<const TypeKey> GetTypes() const override {
        static const std::array<TypeKey, sizeof...(A)> types{KeyOf<A>()...};
        return types;
    }

    bool IsNullValue(std::size_t index, const std::any& value) const override {
        using Check = bool (*)(const std::any&);
        static constexpr std::array<Check, sizeof...(A)> checks{+[](const std::any& v) {
            const auto* stored = std::any_cast<Stored<A>>(&v);
            return stored == nullptr || sv::IsNullValue(*stored);
        }...};
        return index >= checks.size() || checks[index](value);
    }

protected:
    void RemoveTyped(const CallbackKey& key) override {
        typed_.Remove(key);
        onceTyped_.Remove(key);
    }
    void ClearTyped() override {
        typed_.Clear();
        onceTyped_.Clear();
    }
    std::size_t TypedCount() const override { return typed_.size() + onceTyped_.size(); }

private:
    ListenerList<Listener> typed_;
    ListenerList<Listener> onceTyped_;
};

}  // namespace sv
