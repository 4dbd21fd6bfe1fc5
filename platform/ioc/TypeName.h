/*
 * Turns a type's mangled name into a readable one through the C++ ABI's demangler, shortening the
 * spelled-out string type.
 */
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace sv {

// Readable type names for error texts ("sv::PlayerModel" rather than a mangled name).
inline std::string TypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // A failed demangling leaves the mangled name.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    static const std::string longString =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    // Ends because the replacement no longer contains the searched text.
    for (auto at = name.find(longString); at != std::string::npos; at = name.find(longString)) {
        name.replace(at, longString.size(), "std::string");
    }
    return name;
}

template <class T>
std::string TypeName() {
    return TypeName(std::type_index(typeid(T)));
}

}  // namespace sv
