#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/data/enums/PoolKey.h"
#include "game/data/utils/SerializableQuaternion.h"
#include "game/data/utils/SerializableVector3.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/store/JsonCodec.h"

namespace sv {

// Identity and placement of every unit and building. Two records are the same entity when
// their ids are equal, whatever their kinds or other fields.
class BaseGameEntityVo {
public:
    // Out of line: its file also registers every stored entity kind.
    virtual ~BaseGameEntityVo();

    // A GUID in its 36-character hyphenated form.
    std::string id;
    std::string name;
    // 0 the player's side, 1 the enemy.
    std::int32_t team = 0;
    PoolKey poolKey = PoolKey::None;
    SerializableVector3 cachedPosition;
    SerializableQuaternion cachedRotation;
    SerializableVector3 cachedScale{1.0f, 1.0f, 1.0f};
    // The bound scene object; run time only.
    Ref<GameObject> gameObjectRef;

    bool operator==(const BaseGameEntityVo& other) const { return id == other.id; }
    std::size_t GetHashCode() const { return std::hash<std::string>{}(id); }

    // Local pose of the bound object into the cached fields, and back.
    void CacheLocalTransformToVo();
    void ApplyCachedTransformFromVo();

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("name", name);
        v("team", team);
        v("poolKey", poolKey);
        v("cachedPosition", cachedPosition);
        v("cachedRotation", cachedRotation);
        v("cachedScale", cachedScale);
        v("gameObjectRef", gameObjectRef, runtimeOnly);
    }
};

}  // namespace sv
