/*
 * Answers the whole aligner interface with a logged error. Adds ignore the tag they are given,
 * removal and lookup return null, and GetAll returns an empty list, so a stacker's HandBackAll
 * finds nothing to hand back and stops before it would call Clear.
 */
#include "game/entities/currency/AmmoBuildingAligner.h"

namespace sv {

namespace {
constexpr const char* kName = "AmmoBuildingAligner";
}  // namespace

void AmmoBuildingAligner::AddCurrencyInstant(StackableCurrency& /*tag*/) {
    LogUnsupported(kName, "AddCurrencyInstant");
}

void AmmoBuildingAligner::AddCurrencyWithAnim(StackableCurrency& /*tag*/) {
    LogUnsupported(kName, "AddCurrencyWithAnim");
}

StackableCurrency* AmmoBuildingAligner::RemoveCurrency(CurrencyType /*type*/) {
    LogUnsupported(kName, "RemoveCurrency");
    return nullptr;
}

StackableCurrency* AmmoBuildingAligner::GetNextCurrency(CurrencyType /*type*/) {
    LogUnsupported(kName, "GetNextCurrency");
    return nullptr;
}

void AmmoBuildingAligner::AddAllInstant(const std::vector<StackableCurrency*>& /*tags*/) {
    LogUnsupported(kName, "AddAllInstant");
}

std::vector<StackableCurrency*> AmmoBuildingAligner::GetAll() {
    LogUnsupported(kName, "GetAll");
    return {};
}

void AmmoBuildingAligner::Clear() { LogUnsupported(kName, "Clear"); }

}  // namespace sv
