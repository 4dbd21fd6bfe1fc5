#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/store/JsonCodec.h"

namespace sv {

// An engine object that configuration names by resource path ("Prefabs/HQ_Tent_1",
// "Textures/Ranks/Rank_1"). Stored as the path text; reading it resolves the path, and a path
// that gives nothing of the kind is a read error at that field.
template <class T>
struct AssetRef {
    std::string path;
    Ref<T> asset;

    T* get() const { return asset.get(); }
    T* operator->() const { return asset.operator->(); }
    T& operator*() const { return *asset; }
    explicit operator bool() const { return static_cast<bool>(asset); }
};

template <class T>
struct JsonCodec<AssetRef<T>> {
    static Json Write(const AssetRef<T>& value) { return value.path; }
    static void Read(const Json& json, AssetRef<T>& value, JsonPath& path) {
        if (!json.is_string() || json.get_ref<const std::string&>().empty()) {
            detail::ThrowTypeError(path, "a resource path", json);
        }
        value.path = json.get_ref<const std::string&>();
        value.asset = Resources::Load<T>(value.path);
        if (!value.asset) {
            std::string kind = detail::TypeName(typeid(T));
            if (kind.starts_with("sv::")) {
                kind.erase(0, 4);
            }
            detail::ThrowReadError(path, "\"" + value.path + "\" is not a loadable " + kind);
        }
    }
};

}  // namespace sv
