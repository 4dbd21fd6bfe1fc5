#pragma once

#include <string_view>

namespace sv {

class Transform;

// Hierarchy helpers.
class UnityExt {
public:
    // The first descendant of that name, depth first (a child's own descendants before its
    // next sibling); null when none.
    static Transform* RecursiveFindChild(const Transform* parent, std::string_view name);
};

}  // namespace sv
