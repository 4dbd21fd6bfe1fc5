#pragma once

#include <functional>
#include <memory>

#include "framework/process/Process.h"
#include "platform/ioc/InjectionTraits.h"

namespace sv {

// A context's pool of processes by type: Get hands one out (made and injected when none is
// waiting), Return takes it back for reuse.
class IProcessProvider {
public:
    virtual ~IProcessProvider() = default;

    template <class T>
    std::shared_ptr<T> Get() {
        static_assert(std::is_base_of_v<Process, T>, "Get takes a process type");
        return std::static_pointer_cast<T>(
            GetProcess(TypeKey(typeid(T)), [] { return std::make_shared<T>(); }));
    }
    // True when the process was handed out by this provider and is now back.
    template <class T>
    bool Return(const std::shared_ptr<T>& process) {
        return ReturnProcess(TypeKey(typeid(T)), process);
    }
    // Forgets every process waiting for reuse.
    virtual void ClearInactive() = 0;

protected:
    using Maker = std::function<std::shared_ptr<Process>()>;
    virtual std::shared_ptr<Process> GetProcess(TypeKey type, const Maker& make) = 0;
    virtual bool ReturnProcess(TypeKey type, const std::shared_ptr<Process>& process) = 0;
};

}  // namespace sv
