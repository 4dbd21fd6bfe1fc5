#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "framework/process/IProcessProvider.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {

// Processes by type: the handed-out ones in a set, the waiting ones in a list, oldest first.
// A Get only allocates when every process of its type is busy.
class ProcessProvider : public IProcessProvider,
                        public Injectable,
                        public std::enable_shared_from_this<ProcessProvider> {
public:
    Inject<InjectionBinder> injectionBinder{this};

    void ClearInactive() override { _inactiveDictionary.clear(); }

    std::size_t activeCount(TypeKey type) const;
    std::size_t inactiveCount(TypeKey type) const;

protected:
    std::shared_ptr<Process> GetProcess(TypeKey type, const Maker& make) override;
    bool ReturnProcess(TypeKey type, const std::shared_ptr<Process>& process) override;

private:
    std::unordered_map<TypeKey, std::unordered_set<std::shared_ptr<Process>>> _activeDictionary;
    std::unordered_map<TypeKey, std::deque<std::shared_ptr<Process>>> _inactiveDictionary;
};

}  // namespace sv
