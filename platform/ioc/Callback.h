#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/engine/Ref.h"
#include "platform/ioc/CallbackKey.h"

namespace sv {

namespace detail {

// Targets a raw-pointer callback can outlive safely: engine objects (seen through their handle)
// and objects owned by a shared_ptr (seen through weak_from_this).
template <class O>
concept EngineObjectTarget = std::is_base_of_v<Object, O>;
template <class O>
concept SharedOwnedTarget = requires(O* target) {
    target->weak_from_this();
};

// A weak_ptr that never pointed at an owned object (weak_from_this before any shared_ptr).
template <class T>
bool NeverOwned(const std::weak_ptr<T>& weak) {
    const std::weak_ptr<T> none;
    return !weak.owner_before(none) && !none.owner_before(weak);
}

}  // namespace detail

template <class Signature>
class Callback;

// A callable with identity (see CallbackKey). Signals, update lists and timers hold these.
//   Callback<void(float)>::Of(this, &Updater::Tick)       equal to every other Of(this, &Tick)
//   Callback<void(float)>::Of(sharedCommand, &Cmd::Tick)  also keeps the command alive
//   Callback<void(float)>([](float) {...})                 a lambda: its key is a fresh token
// The raw-pointer form never calls a freed object: an engine object is skipped once destroyed;
// a shared-owned object is held for the length of each call (it may release itself inside)
// and skipped once gone. Any other target is refused at compile time.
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
        static_assert(detail::EngineObjectTarget<O> || detail::SharedOwnedTarget<O>,
                      "a raw-pointer callback target must be an engine object or derive from "
                      "std::enable_shared_from_this; pass a shared_ptr or use a lambda otherwise");
        T* const self = target;
        Callback callback;
        callback.key_ = CallbackKey::Of(self, fn);
        if constexpr (detail::EngineObjectTarget<O>) {
            callback.fn_ = [handle = RefBase(target), self, fn](Args... args) {
                if (handle) {  // a destroyed object's memory lasts until the end of the frame
                    (self->*fn)(std::forward<Args>(args)...);
                }
            };
        } else if constexpr (detail::SharedOwnedTarget<O>) {
            auto weak = target->weak_from_this();
            if (detail::NeverOwned(weak)) {
                throw std::invalid_argument(
                    "Callback::Of: the target is not owned by a shared_ptr yet");
            }
            callback.fn_ = [weak = std::move(weak), self, fn](Args... args) {
                if (const auto hold = weak.lock()) {
                    (self->*fn)(std::forward<Args>(args)...);
                }
            };
        }
        return callback;
    }

    template <class O, class T, class... P>
    requires std::derived_from<O, T>
    static Callback Of(std::shared_ptr<O> target, void (T::*fn)(P...)) {
        T* const self = target.get();
        Callback callback;
        callback.fn_ = [self, fn](Args... args) { (self->*fn)(std::forward<Args>(args)...); };
        callback.key_ = CallbackKey::Of(self, fn);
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
