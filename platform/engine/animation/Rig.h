#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Mathf.h"

namespace sv {

// A procedural pose layer (aim, idle, fire) blended in by its weight.
class Rig : public Component {
public:
    float weight() const { return weight_; }
    void SetWeight(float weight) { weight_ = Mathf::Clamp01(weight); }

private:
    float weight_ = 1.0f;
};

}  // namespace sv
