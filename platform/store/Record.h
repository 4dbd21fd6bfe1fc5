#pragma once

#include <string_view>

namespace sv {

// Marks a field that exists only at run time: never saved, never read, never carried over by
// a deep copy (scene references, listeners, transient flags). Declared like any other field:
//   v("gameObjectRef", gameObjectRef, runtimeOnly);
struct RuntimeOnlyTag {};
inline constexpr RuntimeOnlyTag runtimeOnly{};

namespace detail {
struct FieldProbe {
    template <class T>
    void operator()(std::string_view, T&) {}
    template <class T>
    void operator()(std::string_view, T&, RuntimeOnlyTag) {}
};
}  // namespace detail

// A record declares its fields once, base fields first:
//   template <class V> void Visit(V& v) { Base::Visit(v); v("id", id); v("name", name); }
// The same declaration serves the save store, the JSON design data and the deep copy. A record
// may also declare `void AfterLoad()`, run after its fields are read, to rebuild derived values.
template <class T>
concept Record = requires(T& record, detail::FieldProbe& probe) {
    record.Visit(probe);
};

}  // namespace sv
