#include "platform/ioc/SignalBase.h"

namespace sv {

void SignalBase::DispatchToArrayListeners(const SignalValues& values) {
    if (const auto listeners = arrayListeners_.Snapshot()) {
        for (const auto& listener : *listeners) {
            listener(*this, values);
        }
    }
    if (const auto once = onceArrayListeners_.TakeAll()) {
        for (const auto& listener : *once) {
            listener(*this, values);
        }
    }
}

}  // namespace sv
