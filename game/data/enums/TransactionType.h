#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// How a catalogue product is paid. The numbers are stored in saves and design data: never reorder.
SV_ENUM(TransactionType, std::int32_t, None, IAP, Bucks, Free, RewardedAd, Offer)

}  // namespace sv
