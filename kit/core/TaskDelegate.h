#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>

#include "platform/tasks/Task.h"

namespace sv {

// The identity of a kit callback: the same function bound to the same target is the same
// member of a set; every lambda delegate is its own.
class DelegateKey {
public:
    template <class Fn>
    static DelegateKey Of(const void* target, Fn fn) {
        static_assert(sizeof(Fn) <= sizeof(std::array<std::byte, 16>), "function too large");
        DelegateKey key;
        key.target_ = target;
        key.type_ = std::type_index(typeid(Fn));
        std::memcpy(key.bytes_.data(), &fn, sizeof(Fn));
        return key;
    }
    static DelegateKey NewToken() {
        static std::uint64_t next = 0;
        DelegateKey key;
        key.token_ = ++next;
        return key;
    }

    bool operator==(const DelegateKey&) const = default;
    std::size_t Hash() const {
        std::size_t h = std::hash<const void*>()(target_) ^ (type_.hash_code() << 1) ^
                        std::hash<std::uint64_t>()(token_);
        for (const std::byte b : bytes_) {
            h = h * 31 + static_cast<std::size_t>(b);
        }
        return h;
    }

private:
    const void* target_ = nullptr;
    std::type_index type_ = std::type_index(typeid(void));
    std::array<std::byte, 16> bytes_{};
    std::uint64_t token_ = 0;
};

// A callback that takes one value and returns a task with result R (TaskDelegate when R is
// void).
template <class R, class V>
class TaskResultDelegate {
public:
    TaskResultDelegate() = default;
    // A free or static function.
    TaskResultDelegate(Task<R> (*fn)(V))
        : fn_([fn](V value) { return fn(std::move(value)); }), key_(DelegateKey::Of(nullptr, fn)) {}

    template <class T>
    static TaskResultDelegate Of(T* target, Task<R> (T::*fn)(V)) {
        TaskResultDelegate d;
        d.fn_ = [target, fn](V value) { return (target->*fn)(std::move(value)); };
        d.key_ = DelegateKey::Of(target, fn);
        return d;
    }
    // A lambda: equal only to its own copies.
    template <class F>
    static TaskResultDelegate Lambda(F&& fn) {
        TaskResultDelegate d;
        d.fn_ = std::forward<F>(fn);
        d.key_ = DelegateKey::NewToken();
        return d;
    }

    Task<R> operator()(V value) const { return fn_(std::move(value)); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const TaskResultDelegate& other) const { return key_ == other.key_; }
    const DelegateKey& key() const { return key_; }

    struct Hasher {
        std::size_t operator()(const TaskResultDelegate& d) const { return d.key_.Hash(); }
    };

private:
    std::function<Task<R>(V)> fn_;
    DelegateKey key_;
};

template <class V>
using TaskDelegate = TaskResultDelegate<void, V>;

}  // namespace sv
