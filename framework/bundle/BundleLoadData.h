#pragma once

#include <memory>
#include <string>

#include "framework/bundle/AssetBundle.h"
#include "framework/bundle/BundleVersion.h"

namespace sv {

// One bundle load request and, once loaded, its bundle.
struct BundleLoadData {
    std::string Name;
    // A file path, a folder, or an http address.
    std::string Path;
    // The version the download cache keeps the bundle under.
    BundleVersion Vers;
    std::shared_ptr<AssetBundle> Bundle;
    // Also load every asset of the bundle before the request completes.
    bool Load = false;

    void Dispose() { Bundle.reset(); }
};

}  // namespace sv
