#pragma once

#include "kit/core/TaskDelegate.h"
#include "platform/collections/InsertionOrderedSet.h"

namespace sv {

// Callbacks of one order: each member once, enumerated in the order added.
template <class V>
using TaskSet = InsertionOrderedSet<TaskDelegate<V>, typename TaskDelegate<V>::Hasher>;

}  // namespace sv
