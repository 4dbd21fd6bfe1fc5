/*
 * Loads the probe addresses from a text resource and hands back a plain value on both failure
 * paths, so the monitor that calls it at its start needs no error handling.
 */
#include "game/services/frontends/ConnectivitySettings.h"

#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/store/Serializer.h"
#include "platform/store/StoreError.h"

namespace sv {

ConnectivitySettings ConnectivitySettings::Read() {
    const std::optional<Resources::TextFile> file = Resources::ReadTextFile(kPath);
    if (!file) {
        return {};
    }
    try {
        return Serializer::FromText<ConnectivitySettings>(file->text, file->file);
    } catch (const StoreError& e) {
        Debug::LogError(e.what());
        return {};
    }
}

}  // namespace sv
