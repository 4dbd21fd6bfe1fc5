#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <typeindex>
#include <typeinfo>

namespace sv {

// The identity of a callback: (object, member operation) for member callbacks, so that a
// second callback made from the same pair is equal and removes the first; a fresh token for
// lambdas, which cannot be compared.
class CallbackKey {
public:
    CallbackKey() = default;

    template <class T, class Fn>
    static CallbackKey Of(const T* target, Fn fn) {
        static_assert(std::is_member_function_pointer_v<Fn>, "identity needs a member operation");
        static_assert(sizeof(Fn) <= sizeof(fnBytes_), "member operation pointer too large");
        CallbackKey key;
        key.target_ = target;
        key.fnType_ = std::type_index(typeid(Fn));
        std::memcpy(key.fnBytes_.data(), &fn, sizeof(Fn));
        return key;
    }

    static CallbackKey NewToken();

    bool IsToken() const { return token_ != 0; }
    const void* target() const { return target_; }
    bool operator==(const CallbackKey&) const = default;

private:
    const void* target_ = nullptr;
    std::type_index fnType_ = std::type_index(typeid(void));
    std::array<std::byte, 16> fnBytes_{};
    std::uint64_t token_ = 0;
};

// What a lambda listener is removed by.
using ListenerToken = CallbackKey;

}  // namespace sv
