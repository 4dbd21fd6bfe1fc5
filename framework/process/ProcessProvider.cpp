/*
 * Keeps processes moving between a waiting queue and an active set for each type key. A process is
 * created once, then alternates between OnGet and OnReturn as it is reused.
 */
#include "framework/process/ProcessProvider.h"

namespace sv {

std::shared_ptr<Process> ProcessProvider::GetProcess(TypeKey type, const Maker& make) {
    auto& waiting = _inactiveDictionary[type];
    if (waiting.empty()) {
        // The provider link and the injection come before OnCreate, so OnCreate can use both.
        auto process = make();
        process->provider_ = weak_from_this();
        injectionBinder->Inject(*process);
        _activeDictionary.try_emplace(type);
        waiting.push_back(process);
        process->OnCreate();
    }
    auto process = std::move(waiting.front());
    waiting.pop_front();
    _activeDictionary[type].insert(process);
    process->OnGet();
    return process;
}

// The key must be the one used for Get: a process returned under a base type is looked up in
// another set and refused. A second return gives false too.
bool ProcessProvider::ReturnProcess(TypeKey type, const std::shared_ptr<Process>& process) {
    const auto active = _activeDictionary.find(type);
    if (active == _activeDictionary.end() || active->second.erase(process) == 0) {
        return false;
    }
    _inactiveDictionary[type].push_back(process);
    process->OnReturn();
    return true;
}

std::size_t ProcessProvider::activeCount(TypeKey type) const {
    const auto it = _activeDictionary.find(type);
    return it == _activeDictionary.end() ? 0 : it->second.size();
}

std::size_t ProcessProvider::inactiveCount(TypeKey type) const {
    const auto it = _inactiveDictionary.find(type);
    return it == _inactiveDictionary.end() ? 0 : it->second.size();
}

}  // namespace sv
