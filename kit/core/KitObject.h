#pragma once

#include <memory>

namespace sv {

// The value of the kit's object hooks: any shared object, null by default.
using KitObject = std::shared_ptr<const void>;

}  // namespace sv
