#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>

#include "platform/ioc/Signal.h"

namespace sv {

// One signal of a group: its name and the member it is. The member's full type is part of
// the entry, so a table entry stops compiling when its signal's parameters change.
template <class Group, class... A>
struct SignalField {
    std::string_view name;
    Signal<A...> Group::*member;
};

// Each group specialises this with `fields`: a tuple of SignalField, in declaration order.
template <class Group>
struct SignalGroupFields;

template <class Group>
constexpr std::size_t SignalCount() {
    return std::tuple_size_v<std::remove_cv_t<decltype(SignalGroupFields<Group>::fields)>>;
}

// A group holds nothing but signals, and every signal has the same size whatever it carries,
// so a table that misses a member shows in the group's size.
template <class Group>
constexpr bool FieldsCoverGroup() {
    return sizeof(Group) == SignalCount<Group>() * sizeof(Signal<>);
}

// Calls visit(name, signal) for every signal of `group`, in declaration order.
template <class Group, class Visitor>
void ForEachSignal(Group& group, Visitor&& visit) {
    std::apply([&](const auto&... field) { (visit(field.name, group.*(field.member)), ...); },
               SignalGroupFields<Group>::fields);
}

}  // namespace sv
