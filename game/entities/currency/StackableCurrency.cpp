#include "game/entities/currency/StackableCurrency.h"

namespace sv {

StackableCurrency::~StackableCurrency() = default;

}  // namespace sv
