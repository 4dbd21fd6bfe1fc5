#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/ioc/CallbackKey.h"

namespace sv {

template <class Signature>
class Callback;

// A callable with identity (see CallbackKey). Signals, update lists and timers hold these.
//   Callback<void(float)>::Of(this, &Updater::Tick)       equal to every other Of(this, &Tick)
//   Callback<void(float)>::Of(sharedCommand, &Cmd::Tick)  also keeps the command alive
//   Callback<void(float)>([](float) {...})                 a lambda: its key is a fresh token
template <class... Args>
class Callback<void(Args...)> {
public:
    Callback() = default;

    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Callback> && std::invocable<F&, Args...>)
        Callback(F&& fn)
        : fn_(std::forward<F>(fn)), key_(CallbackKey::NewToken()) {}

    template <class O, class T, class... P>
    requires std::derived_from<O, T>
    static Callback Of(O* target, void (T::*fn)(P...)) {
        T* self = target;
        Callback callback;
        callback.fn_ = [self, fn](Args... args) { (self->*fn)(std::forward<Args>(args)...); };
        callback.key_ = CallbackKey::Of(self, fn);
        return callback;
    }

    template <class O, class T, class... P>
    requires std::derived_from<O, T>
    static Callback Of(std::shared_ptr<O> target, void (T::*fn)(P...)) {
        Callback callback = Of(target.get(), fn);
        callback.hold_ = std::move(target);
        return callback;
    }

    void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    const CallbackKey& key() const { return key_; }

private:
    std::function<void(Args...)> fn_;
    CallbackKey key_;
    std::shared_ptr<void> hold_;
};

}  // namespace sv
