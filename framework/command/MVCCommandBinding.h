#pragma once

#include <memory>
#include <vector>

#include "framework/command/CommandType.h"
#include "platform/ioc/SignalBase.h"

namespace sv {

// One signal's ordered list of command types (duplicates allowed) and how they run.
class MVCCommandBinding {
public:
    explicit MVCCommandBinding(SignalBase& trigger, std::shared_ptr<void> keepAlive = nullptr)
        : trigger_(&trigger),
          lifetime_(trigger.lifetime()),
          keepAlive_(std::move(keepAlive)),
          signalTypes_(trigger.GetTypes().begin(), trigger.GetTypes().end()) {}

    // Appends a command type. Typed commands are never bound to signals: they need values
    // that only RunCommand gives.
    template <class C>
    MVCCommandBinding& To() {
        static_assert(!C::IsGenericCommand, "typed commands run only through RunCommand");
        commands_.push_back(&CommandTypeOf<C>());
        return *this;
    }
    // Each command starts when the previous one releases.
    MVCCommandBinding& InSequence() {
        isSequence_ = true;
        return *this;
    }
    MVCCommandBinding& InParallel() {
        isSequence_ = false;
        return *this;
    }
    // The binding is removed once its commands have run.
    MVCCommandBinding& Once() {
        isOneOff_ = true;
        return *this;
    }
    // Kept as a flag: commands are always created fresh.
    MVCCommandBinding& Pooled() {
        isPooled_ = true;
        return *this;
    }

    SignalBase& trigger() const { return *trigger_; }
    // False once the signal has been destroyed.
    bool triggerAlive() const { return !lifetime_.expired(); }
    // The signal's parameter types, kept for runs that go on after the signal is gone.
    const std::vector<TypeKey>& signalTypes() const { return signalTypes_; }
    // Each entry is the one CommandType of its class (stable for the program's life).
    const std::vector<const CommandType*>& commands() const { return commands_; }
    bool isSequence() const { return isSequence_; }
    bool isOneOff() const { return isOneOff_; }
    bool isPooled() const { return isPooled_; }

private:
    SignalBase* trigger_;
    std::weak_ptr<void> lifetime_;
    std::shared_ptr<void> keepAlive_;
    std::vector<TypeKey> signalTypes_;
    std::vector<const CommandType*> commands_;
    bool isSequence_ = false;
    bool isOneOff_ = false;
    bool isPooled_ = false;
};

}  // namespace sv
