/*
 * Compares world distances with a limit, through one shared helper.
 */
#include "game/data/ext/VectorExt.h"

#include "platform/engine/Transform.h"

namespace sv {

namespace {

float Distance(const Component& component, const Vector3& position) {
    return Vector3::Distance(component.transform()->position(), position);
}

}  // namespace

bool VectorExt::CloseEnough(const Component& component, const Component& other, float limit) {
    return CloseEnough(component, other.transform()->position(), limit);
}

bool VectorExt::CloseEnough(const Component& component, const Vector3& position, float limit) {
    return Distance(component, position) < limit;
}

bool VectorExt::FarEnough(const Component& component, const Component& other, float limit) {
    // Not the opposite of CloseEnough: at a distance of exactly 5 with a limit of 5, both return
    // false.
    return Distance(component, other.transform()->position()) > limit;
}

}  // namespace sv
