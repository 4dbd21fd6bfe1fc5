#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"

namespace sv {

// A unit held across frames: the pool hands the same object out again for another record,
// so the handle keeps the life it was taken in and lets go of the object once that life ends.
template <class T>
class UnitHandle {
public:
    UnitHandle() = default;
    explicit UnitHandle(T* unit) : unit_(unit), life_(unit != nullptr ? unit->lifeCount() : 0) {}

    // The unit while it is still the one taken; null once it is gone or pooled since.
    T* get() const {
        T* unit = unit_.get();
        return unit != nullptr && unit->lifeCount() == life_ ? unit : nullptr;
    }
    // Same object, whatever its life.
    bool Is(const void* unit) const { return unit_.get() == unit; }

private:
    Ref<T> unit_;
    std::uint32_t life_ = 0;
};

}  // namespace sv
