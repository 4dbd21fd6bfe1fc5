#pragma once

#include <memory>

#include "framework/process/ContinuousProcess.h"
#include "framework/process/IProcessProvider.h"
#include "framework/update/IUpdateProvider.h"
#include "platform/ioc/Inject.h"

namespace sv {

// A process whose work is a routine on the context's update provider; with AutoReturn it gives
// itself back (as a T) when the routine ends.
template <class T>
class CoroutineProcess : public ContinuousProcess {
public:
    Inject<IUpdateProvider> UpdateProvider{this};
    bool AutoReturn = false;

protected:
    virtual sv::Routine Routine() = 0;

    void DoStart() override {
        UpdateProvider->StartCoroutine(
            RunToEnd(std::static_pointer_cast<CoroutineProcess>(shared_from_this())));
    }

private:
    static sv::Routine RunToEnd(std::shared_ptr<CoroutineProcess> self) {
        const RoutineHandle work = self->UpdateProvider->StartCoroutine(self->Routine());
        if (work.IsRunning()) {
            co_await work;
        }
        if (self->AutoReturn) {
            if (const auto provider = self->ProcessProvider()) {
                provider->Return(std::static_pointer_cast<T>(self));
            }
        }
    }
};

}  // namespace sv
