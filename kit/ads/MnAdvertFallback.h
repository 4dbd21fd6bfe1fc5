#pragma once

#include "kit/ads/Ad_Network.h"

namespace sv {

// The adapter when no ad network is wanted: it asks for tracking once and is ready.
class MnAdvertFallback : public Ad_Network {
public:
    static constexpr const char* kName = "NONE";

    std::string DefineName() const override { return kName; }
    Task<> Init() override;
};

}  // namespace sv
