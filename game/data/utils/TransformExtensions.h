#pragma once

namespace sv {

class Transform;

class TransformExtensions {
public:
    // Destroys every child of the transform (at the end of the frame), the last one first.
    static void DeleteChildren(Transform& transform);
};

}  // namespace sv
