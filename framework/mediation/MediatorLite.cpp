/*
 * Turns enable and disable into repeated OnRegister and OnRemove calls; isInited_ is never
 * cleared, so enabling before the first registration does nothing.
 */
#include "framework/mediation/MediatorLite.h"

namespace sv {

void MediatorLite::OnRegister() {
    isRegistered_ = true;
    isInited_ = true;
}

void MediatorLite::OnRemove() {
    isRegistered_ = false;
}

void MediatorLite::OnEnabled() {
    if (!isRegistered_ && isInited_) {
        OnRegister();
    }
}

void MediatorLite::OnDisabled() {
    if (isRegistered_ && isInited_) {
        OnRemove();
    }
}

}  // namespace sv
