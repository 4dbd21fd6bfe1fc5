#include "platform/engine/Behaviour.h"

#include "platform/engine/Lifecycle.h"

namespace sv {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (gameObject() != nullptr && !IsDestroyed()) {
        Lifecycle::Sync(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    const GameObject* go = gameObject();
    return enabled_ && go != nullptr && go->activeInHierarchy() && !go->isTemplate() &&
           !IsDestroyed();
}

}  // namespace sv
