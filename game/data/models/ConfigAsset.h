#pragma once

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace sv {

// A configuration model's asset, loaded by its resource path. A path that gives nothing is
// logged; the model then answers as for an empty table.
template <class TAsset>
Ref<TAsset> LoadConfigAsset() {
    TAsset* asset = Resources::Load<TAsset>(TAsset::kPath);
    if (asset == nullptr) {
        Debug::LogError(std::string("Could not load ") + TAsset::kPath);
    }
    return Ref<TAsset>(asset);
}

}  // namespace sv
