/*
 * Turns a screen key into a request on a signal of ScreenSignals. Opening and clearing both look
 * the layer up first, and an unknown key ends there with a logged error; ClearAll takes no key and
 * skips the lookup.
 */
#include "game/data/screens/ScreenSignalsExt.h"

#include <string>
#include <utility>

#include "game/data/screens/ScreenLayers.h"
#include "platform/engine/Debug.h"

namespace sv {
namespace {

// The key's layer, or -1 (logged) for a key without a screen: nothing is sent for it.
std::int32_t LayerOf(std::string_view key) {
    const std::int32_t layer = ScreenLayers::GetLayer(key);
    if (layer < 0) {
        Debug::LogError("No screen has the key \"" + std::string(key) + "\"");
    }
    return layer;
}

void SendOpen(ScreenSignals& signals, std::string_view key, std::any param, bool loadSync) {
    const std::int32_t layer = LayerOf(key);
    if (layer < 0) {
        return;
    }
    OpenNormalPanelArgs args(std::string(key), layer, false,
                             std::move(param));
    // Set before the dispatch, because args is moved into it.
    args.LoadSync = loadSync;
    signals.OpenPanel.Dispatch(std::move(args));
}

}  // namespace

void ScreenSignalsExt::Open(ScreenSignals& signals, std::string_view key, std::any param) {
    SendOpen(signals, key, std::move(param), false);
}

void ScreenSignalsExt::OpenSync(ScreenSignals& signals, std::string_view key, std::any param) {
    SendOpen(signals, key, std::move(param), true);
}

// The key serves only to pick the layer: clearing with GameScreens::Shop, layer 13, also asks to
// close a SettingsPanel open there.
void ScreenSignalsExt::Clear(ScreenSignals& signals, std::string_view key) {
    const std::int32_t layer = LayerOf(key);
    if (layer >= 0) {
        signals.ClearLayerPanel.Dispatch(layer);
    }
}

void ScreenSignalsExt::ClearAll(ScreenSignals& signals) { signals.ClearAll.Dispatch(); }

}  // namespace sv
