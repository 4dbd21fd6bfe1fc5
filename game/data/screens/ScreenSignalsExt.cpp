#include "game/data/screens/ScreenSignalsExt.h"

#include <string>
#include <utility>

#include "game/data/screens/ScreenLayers.h"

namespace sv {
namespace {

void SendOpen(ScreenSignals& signals, std::string_view key, std::any param, bool loadSync) {
    OpenNormalPanelArgs args(std::string(key), ScreenLayers::GetLayer(key), false,
                             std::move(param));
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

void ScreenSignalsExt::Clear(ScreenSignals& signals, std::string_view key) {
    signals.ClearLayerPanel.Dispatch(ScreenLayers::GetLayer(key));
}

void ScreenSignalsExt::ClearAll(ScreenSignals& signals) { signals.ClearAll.Dispatch(); }

}  // namespace sv
