#pragma once

#include <any>
#include <string>

#include "platform/ioc/InjectionTraits.h"

namespace sv {

// The payload of ScreenSignals::OpenPanel: which screen, on which layer, and its parameter.
struct OpenNormalPanelArgs {
    std::string PanelKey;
    int LayerIndex = 0;
    bool IgnoreHistory = false;
    bool LoadSync = false;
    std::any PanelParam;

    OpenNormalPanelArgs() = default;
    // Layer 0, loaded asynchronously.
    OpenNormalPanelArgs(std::string key, bool ignoreHistory, std::any param = {})
        : PanelKey(std::move(key)), IgnoreHistory(ignoreHistory), PanelParam(std::move(param)) {}
    // Loaded asynchronously.
    OpenNormalPanelArgs(std::string key, int layer, bool ignoreHistory, std::any param = {})
        : PanelKey(std::move(key)),
          LayerIndex(layer),
          IgnoreHistory(ignoreHistory),
          PanelParam(std::move(param)) {}
};

// Travels by value in signals and injection.
template <>
struct IsValueKind<OpenNormalPanelArgs> : std::true_type {};

}  // namespace sv
