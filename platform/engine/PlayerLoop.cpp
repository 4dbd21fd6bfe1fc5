#include "platform/engine/PlayerLoop.h"

#include <algorithm>
#include <vector>

namespace sv {
namespace {

struct System {
    PlayerLoop::SystemId id;
    FramePhase phase;
    int order;
    std::string name;
    std::function<void()> run;
    std::function<void()> reset;
};

std::vector<System>& Systems() {
    static std::vector<System> systems;
    return systems;
}

}  // namespace

PlayerLoop::SystemId PlayerLoop::AddSystem(FramePhase phase, int order, std::string name,
                                           std::function<void()> run, std::function<void()> reset) {
    static SystemId next = 1;
    auto& systems = Systems();
    const SystemId id = next++;
    System system{id, phase, order, std::move(name), std::move(run), std::move(reset)};
    // Stable: systems of one order run in registration order.
    auto at = std::upper_bound(systems.begin(), systems.end(), system, [](const System& a, const System& b) {
        return a.order < b.order;
    });
    systems.insert(at, std::move(system));
    return id;
}

void PlayerLoop::RemoveSystem(SystemId id) {
    std::erase_if(Systems(), [id](const System& s) { return s.id == id; });
}

void PlayerLoop::Run(FramePhase phase) {
    // A snapshot, so a system may register another while it runs.
    std::vector<std::function<void()>> runs;
    for (const auto& s : Systems()) {
        if (s.phase == phase && s.run) {
            runs.push_back(s.run);
        }
    }
    for (auto& run : runs) {
        run();
    }
}

void PlayerLoop::ResetAll() {
    std::vector<std::function<void()>> resets;
    for (const auto& s : Systems()) {
        if (s.reset) {
            resets.push_back(s.reset);
        }
    }
    for (auto& reset : resets) {
        reset();
    }
}

}  // namespace sv
