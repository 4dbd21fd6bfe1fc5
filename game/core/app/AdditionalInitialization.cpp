#include "game/core/app/AdditionalInitialization.h"

#include "kit/ads/MnAdvert.h"

namespace sv {

void AdditionalInitialization::Start() {
    MnAdvert::Init(kPreferredNetwork, 0).Forget();
}

}  // namespace sv
