#pragma once

#include <any>
#include <memory>
#include <vector>

#include "platform/ioc/InjectionTraits.h"

namespace sv {

// Values handed from one command of a sequence to the next, and a typed command's arguments.
using SequenceData = std::vector<std::any>;
// A signal's dispatched values as a command's trigger data: one array shared by every command
// of the dispatch.
using SignalData = std::shared_ptr<const SequenceData>;

// What a command binder needs of every command, typed or not.
class IMVCCommandBody {
public:
    virtual ~IMVCCommandBody() = default;

    // The typed Execute's parameter types in order; empty for an untyped command.
    virtual std::vector<TypeKey> GetGenericArguments() const = 0;
    virtual bool IsClean() const = 0;
    virtual void SetIsClean(bool clean) = 0;
    virtual bool retain() const = 0;
    virtual bool cancelled() const = 0;
    virtual void SetCancelled(bool cancelled) = 0;
    // The trigger's data: for a signal, its dispatched values (a SignalData).
    virtual const std::any& data() const = 0;
    virtual void SetData(std::any data) = 0;
    virtual int sequenceId() const = 0;
    virtual void SetSequenceId(int id) = 0;

    virtual void Retain() = 0;
    virtual void Release(SequenceData sequenceData = {}) = 0;
    virtual void Fail() = 0;
    virtual void Cancel() = 0;
};

}  // namespace sv
