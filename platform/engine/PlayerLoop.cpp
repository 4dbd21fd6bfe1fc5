#include "platform/engine/PlayerLoop.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "platform/engine/Debug.h"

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

// Shared, so that a run in progress keeps a system that removes itself.
std::vector<std::shared_ptr<const System>>& Systems() {
    static std::vector<std::shared_ptr<const System>> systems;
    return systems;
}

// A system that throws is logged by name, and the caller goes on with the next one.
void RunGuarded(const System& system, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e, system.name);
    } catch (...) {
        Debug::Write(LogType::Exception, system.name + ": unknown exception");
    }
}

}  // namespace

PlayerLoop::SystemId PlayerLoop::AddSystem(FramePhase phase, int order, std::string name,
                                           std::function<void()> run, std::function<void()> reset) {
    static SystemId next = 1;
    auto& systems = Systems();
    const SystemId id = next++;
    auto system = std::make_shared<const System>(
        System{id, phase, order, std::move(name), std::move(run), std::move(reset)});
    // Stable: systems of one order run in registration order.
    auto at = std::upper_bound(systems.begin(), systems.end(), order,
                               [](int o, const auto& s) { return o < s->order; });
    systems.insert(at, std::move(system));
    return id;
}

void PlayerLoop::RemoveSystem(SystemId id) {
    std::erase_if(Systems(), [id](const auto& s) { return s->id == id; });
}

// Every system of the phase runs, whatever an earlier one threw.
void PlayerLoop::Run(FramePhase phase) {
    // A snapshot, so a system may register another while it runs.
    std::vector<std::shared_ptr<const System>> due;
    for (const auto& s : Systems()) {
        if (s->phase == phase && s->run) {
            due.push_back(s);
        }
    }
    for (const auto& s : due) {
        RunGuarded(*s, s->run);
    }
}

void PlayerLoop::ResetAll() {
    std::vector<std::shared_ptr<const System>> due;
    for (const auto& s : Systems()) {
        if (s->reset) {
            due.push_back(s);
        }
    }
    for (const auto& s : due) {
        RunGuarded(*s, s->reset);
    }
}

}  // namespace sv
