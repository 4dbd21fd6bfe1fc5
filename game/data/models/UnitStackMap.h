#pragma once

#include <string>

namespace sv {

// One unit standing in one stacking building, as saved.
struct UnitStackMap {
    std::string unitId;
    std::string stackId;

    bool operator==(const UnitStackMap&) const = default;

    template <class V>
    void Visit(V& v) {
        v("unitId", unitId);
        v("stackId", stackId);
    }
};

}  // namespace sv
