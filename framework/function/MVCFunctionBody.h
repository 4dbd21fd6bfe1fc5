#pragma once

#include <any>
#include <vector>

#include "framework/command/IMVCCommandBinder.h"
#include "framework/command/IMVCCommandBody.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {

// What every function shares: the command flags and the two injected binders. A function is
// made, injected and executed by the function binder and dropped after the call; nothing
// retains, releases or pools it.
class MVCFunctionBody : public Injectable, public virtual IMVCCommandBody {
public:
    Inject<IMVCCommandBinder> _commandBinder{this};
    Inject<InjectionBinder> _injectionBinder{this};

    static constexpr bool IsGenericCommand = false;

    bool IsClean() const override { return isClean_; }
    void SetIsClean(bool clean) override { isClean_ = clean; }
    bool retain() const override { return retain_; }
    bool cancelled() const override { return cancelled_; }
    void SetCancelled(bool cancelled) override { cancelled_ = cancelled; }
    const std::any& data() const override { return data_; }
    void SetData(std::any data) override { data_ = std::move(data); }
    int sequenceId() const override { return sequenceId_; }
    void SetSequenceId(int id) override { sequenceId_ = id; }

    // Only the function's own flag: no binder holds a function.
    void Retain() override { retain_ = true; }
    void Release(SequenceData = {}) override { retain_ = false; }
    // A function is never part of a sequence, so there is nothing to stop.
    void Fail() override {}
    void Cancel() override {}
    // Clears the injected members and marks the function clean.
    virtual void Restore() {
        if (const auto binder = _injectionBinder.get()) {
            binder->Uninject(*this);
        }
        isClean_ = true;
    }

private:
    bool isClean_ = true;
    bool retain_ = false;
    bool cancelled_ = false;
    std::any data_;
    int sequenceId_ = 0;
};

}  // namespace sv
