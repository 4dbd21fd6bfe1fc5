#pragma once

#include <any>
#include <memory>
#include <vector>

#include "framework/command/IMVCCommandBinder.h"
#include "framework/command/IMVCCommandBody.h"
#include "framework/command/IMVCPoolableCommand.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {

// What every command shares, typed or not: its flags, its trigger data and its way back to
// the binder that runs it. Derive from MVCCommand<> or MVCCommand<T1..T4>, not from this.
class MVCCommandBase : public Injectable,
                       public IMVCCommandBody,
                       public IMVCPoolableCommand,
                       public std::enable_shared_from_this<MVCCommandBase> {
public:
    Inject<IMVCCommandBinder> commandBinder{this};
    Inject<InjectionBinder> injectionBinder{this};

    bool IsClean() const override { return isClean_; }
    void SetIsClean(bool clean) override { isClean_ = clean; }
    bool retain() const override { return retain_; }
    bool cancelled() const override { return cancelled_; }
    void SetCancelled(bool cancelled) override { cancelled_ = cancelled; }
    const std::any& data() const override { return data_; }
    void SetData(std::any data) override { data_ = std::move(data); }
    int sequenceId() const override { return sequenceId_; }
    void SetSequenceId(int id) override { sequenceId_ = id; }

    // Keeps the command alive past Execute until it releases, fails or jumps.
    void Retain() override;
    // Ends the command; in a sequence the next command starts with `sequenceData`.
    void Release(SequenceData sequenceData = {}) override;
    // Stops the command's sequence (its Cancel runs); no effect outside a sequence.
    void Fail() override;
    void Cancel() override {}
    void Restore() override;

    // Goes on at the first command of type TCommand after (Jump) or before (JumpBack) this one.
    template <class TCommand>
    void Jump(SequenceData sequenceData = {}) {
        retain_ = false;
        if (const auto binder = commandBinder.get()) {
            binder->Jump<TCommand>(*this, sequenceData);
        }
    }
    template <class TCommand>
    void JumpBack(SequenceData sequenceData = {}) {
        retain_ = false;
        if (const auto binder = commandBinder.get()) {
            binder->JumpBack<TCommand>(*this, sequenceData);
        }
    }

    // Runs the work operation: Execute() or the typed Execute with `sequenceData` as arguments.
    virtual void InvokeWork(const SequenceData& sequenceData) = 0;

private:
    bool isClean_ = true;
    bool retain_ = false;
    bool cancelled_ = false;
    std::any data_;
    int sequenceId_ = 0;
};

}  // namespace sv
