#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace sv {

// A pool request: the template, its key and how many copies.
struct ObjectPoolVO {
    Ref<GameObject> Prefab;
    std::string Key;
    int Count = 0;
};

}  // namespace sv
