#pragma once

#include <cstdint>
#include <vector>

#include "platform/store/EnumTable.h"

namespace sv {

// The relief curve of the generator settings: keys of (time, value) evaluated like an animation
// curve. Outside the keys the curve holds the end values.
class JitterCurve {
public:
    SV_NESTED_ENUM(TangentMode, std::int32_t, Linear = 0, Smooth = 1)

    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;

        template <class V>
        void Visit(V& v) {
            v("Time", Time);
            v("Value", Value);
        }
    };

    // Keys in ascending time.
    std::vector<Key> Keys;
    // Linear: straight segments. Smooth: cubic segments whose slope at each key is the slope
    // between its neighbours (one-sided at the ends).
    TangentMode Tangents = TangentMode::Smooth;

    // 0 for a curve without keys; NaN for a NaN time.
    float Evaluate(float time) const;

    template <class V>
    void Visit(V& v) {
        v("Keys", Keys);
        v("Tangents", Tangents);
    }
};

}  // namespace sv
