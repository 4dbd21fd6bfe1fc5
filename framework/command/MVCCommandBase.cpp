/*
 * Passes a command's release or failure to its injected binder, and skips that step when there is
 * no binder.
 */
#include "framework/command/MVCCommandBase.h"

namespace sv {

void MVCCommandBase::Retain() {
    retain_ = true;
}

void MVCCommandBase::Release(SequenceData sequenceData) {
    // Cleared first, so ReleaseCommand sees a command that is no longer retained.
    retain_ = false;
    if (const auto binder = commandBinder.get()) {
        binder->ReleaseCommand(*this, sequenceData);
    }
}

void MVCCommandBase::Fail() {
    if (const auto binder = commandBinder.get()) {
        binder->Stop(*this);
    }
}

void MVCCommandBase::Restore() {
    if (const auto binder = injectionBinder.get()) {
        binder->Uninject(*this);
    }
    isClean_ = true;
}

}  // namespace sv
