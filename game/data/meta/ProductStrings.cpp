/*
 * Caches the list of store product ids, so the pricing group is read only when the cache is empty.
 */
#include "game/data/meta/ProductStrings.h"

#include <optional>

#include "game/services/frontends/ServicesKit.h"
#include "platform/engine/PlayerLoop.h"

namespace sv {
namespace {

std::optional<std::vector<std::string>>& Fixed() {
    // The initialiser runs on the first call only, so the reset callback is registered once.
    static std::optional<std::vector<std::string>> fixed = [] {
        PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::Tasks, "ProductStrings", {},
                              [] { Fixed().reset(); });
        return std::optional<std::vector<std::string>>();
    }();
    return fixed;
}

}  // namespace

const std::vector<std::string>& ProductStrings::productStrings() {
    std::optional<std::vector<std::string>>& fixed = Fixed();
    if (!fixed) {
        fixed = Catalogue(ServicesKit::GetGroupForABTest("pricing"));
    }
    // Refers into the cache: a caller must copy the list to keep it past a reset.
    return *fixed;
}

}  // namespace sv
