/*
 * Keeps a list of reset callbacks and runs them in order of registration from a single player-loop
 * hook, added when the list is first used. The list is not emptied afterwards, so the callbacks
 * run at every reset.
 */
#include "game/ui/core/ScreenStatics.h"

#include <utility>
#include <vector>

#include "platform/engine/PlayerLoop.h"

namespace sv {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets = [] {
        PlayerLoop::AddSystem(FramePhase::EndOfFrame, LoopOrder::Destroy, "Screen statics", {},
                              [] {
                                  // A callback must not register another one: growing the list
                                  // would invalidate this loop.
                                  for (const auto& reset : Resets()) {
                                      reset();
                                  }
                              });
        return std::vector<std::function<void()>>{};
    }();
    return resets;
}

}  // namespace

bool ScreenStatics::Register(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

}  // namespace sv
