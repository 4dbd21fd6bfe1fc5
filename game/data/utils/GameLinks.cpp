/*
 * Reads the address record from its text resource on the first request and hands out the same
 * object from then on.
 */
#include "game/data/utils/GameLinks.h"

#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/store/Serializer.h"
#include "platform/store/StoreError.h"

namespace sv {
namespace {

GameLinks ReadLinks() {
    const std::optional<Resources::TextFile> file = Resources::ReadTextFile(GameLinks::kPath);
    if (!file) {
        Debug::LogError(std::string("Could not read ") + GameLinks::kPath);
        return {};
    }
    try {
        return Serializer::FromText<GameLinks>(file->text, file->file);
    } catch (const StoreError& e) {
        Debug::LogError(e.what());
        return {};
    }
}

}  // namespace

const GameLinks& GameLinks::Get() {
    // Initialised once, even when first calls come from several threads. An empty record from a
    // failed read is kept too, with no retry.
    static const GameLinks links = ReadLinks();
    return links;
}

}  // namespace sv
