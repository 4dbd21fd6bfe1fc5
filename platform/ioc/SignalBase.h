#pragma once

#include <any>
#include <memory>
#include <span>
#include <vector>

#include "platform/ioc/Callback.h"
#include "platform/ioc/InjectionTraits.h"
#include "platform/ioc/ListenerList.h"

namespace sv {

class SignalBase;

// The dispatched values, in parameter order, each held as its injection form (Stored<A>).
using SignalValues = std::vector<std::any>;
using SignalArrayListener = Callback<void(SignalBase&, const SignalValues&)>;

// What every signal has whatever its parameters: its types, and the listeners that take the
// values as an array (command binders listen this way).
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    virtual ~SignalBase() = default;

    // The parameter types in declaration order, as injection keys.
    virtual std::span<const TypeKey> GetTypes() const = 0;
    // Whether the value at `index` (held as that parameter's injection form) is empty.
    virtual bool IsNullValue(std::size_t index, const std::any& value) const = 0;

    template <class O, class T>
    void AddListener(O* target, void (T::*fn)(SignalBase&, const SignalValues&)) {
        arrayListeners_.Add(SignalArrayListener::Of(target, fn));
    }
    template <class O, class T>
    void AddListener(std::shared_ptr<O> target, void (T::*fn)(SignalBase&, const SignalValues&)) {
        arrayListeners_.Add(SignalArrayListener::Of(std::move(target), fn));
    }
    template <class O, class T>
    void AddOnce(O* target, void (T::*fn)(SignalBase&, const SignalValues&)) {
        onceArrayListeners_.Add(SignalArrayListener::Of(target, fn));
    }
    template <class O, class T>
    void AddOnce(std::shared_ptr<O> target, void (T::*fn)(SignalBase&, const SignalValues&)) {
        onceArrayListeners_.Add(SignalArrayListener::Of(std::move(target), fn));
    }
    void AddArrayListener(SignalArrayListener listener) {
        arrayListeners_.Add(std::move(listener));
    }
    void AddArrayOnce(SignalArrayListener listener) {
        onceArrayListeners_.Add(std::move(listener));
    }

    // Removes a listener of any kind: by its (object, operation) pair or by its token.
    template <class O, class T, class... P>
    void RemoveListener(O* target, void (T::*fn)(P...)) {
        RemoveListener(CallbackKey::Of(static_cast<const T*>(target), fn));
    }
    template <class O, class T, class... P>
    void RemoveListener(const std::shared_ptr<O>& target, void (T::*fn)(P...)) {
        RemoveListener(target.get(), fn);
    }
    void RemoveListener(const CallbackKey& key) {
        RemoveTyped(key);
        arrayListeners_.Remove(key);
        onceArrayListeners_.Remove(key);
    }

    // Empties all four lists, command binders' listeners included.
    void RemoveAllListeners() {
        ClearTyped();
        arrayListeners_.Clear();
        onceArrayListeners_.Clear();
    }

    // How many listeners of every kind are registered.
    std::size_t ListenerCount() const {
        return TypedCount() + arrayListeners_.size() + onceArrayListeners_.size();
    }

    // Expires when the signal is destroyed, so holders of a bare reference can tell.
    std::weak_ptr<void> lifetime() const { return lifetime_; }

protected:
    virtual void RemoveTyped(const CallbackKey& key) = 0;
    virtual void ClearTyped() = 0;
    virtual std::size_t TypedCount() const = 0;

    // The array listeners as they stand when a dispatch begins; the one-time list is emptied.
    struct ArraySnapshot {
        std::shared_ptr<const std::vector<SignalArrayListener>> listeners;
        std::shared_ptr<const std::vector<SignalArrayListener>> once;
        bool empty() const { return !listeners && !once; }
    };
    ArraySnapshot TakeArrayListeners();
    // The last two steps of a dispatch: array listeners, then the one-time ones; stops once
    // `alive` expires. Static: `self` may be destroyed by a listener.
    static void DispatchToArrayListeners(SignalBase& self, const std::weak_ptr<void>& alive,
                                         const ArraySnapshot& snapshot, const SignalValues& values);

private:
    ListenerList<SignalArrayListener> arrayListeners_;
    ListenerList<SignalArrayListener> onceArrayListeners_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace sv
