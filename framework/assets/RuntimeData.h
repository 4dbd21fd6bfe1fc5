#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Assets that hold one value, authored or set while the game runs.
template <class T>
class RuntimeData : public Object {
public:
    T Value{};
};

class RD_Bool : public RuntimeData<bool> {};
class RD_Float : public RuntimeData<float> {};
class RD_Int : public RuntimeData<int> {};
class RD_String : public RuntimeData<std::string> {};
class RD_Transform : public RuntimeData<Ref<Transform>> {};
class RD_Vector3 : public RuntimeData<Vector3> {};

}  // namespace sv
