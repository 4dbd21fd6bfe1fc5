#pragma once

#include "platform/store/Serializer.h"

namespace sv {

// Complete copies of records: nothing is shared with the original and the run-time-only
// fields come back at their defaults.
class CloneExt {
public:
    template <class T>
    static T DeepClone(const T& value) {
        return DeepCopy(value);
    }
};

}  // namespace sv
