#pragma once

#include "game/data/enums/CurrencyType.h"
#include "game/data/vo/TransformVo.h"
#include "platform/ioc/InjectionTraits.h"

namespace sv {

// One tag flying from one pose to another.
struct CurrencyMoveAnimationArgs {
    TransformVo start;
    TransformVo finish;
    float duration = 0.0f;  // seconds
    CurrencyType currencyType = CurrencyType::DOG_TAG_GREY;
};

template <>
struct IsValueKind<CurrencyMoveAnimationArgs> : std::true_type {};

}  // namespace sv
