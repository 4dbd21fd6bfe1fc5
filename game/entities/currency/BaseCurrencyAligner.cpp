/*
 * Joins aligner and operation into one logged line, such as "AmmoBuildingAligner.Clear is not
 * supported".
 */
#include "game/entities/currency/BaseCurrencyAligner.h"

#include <string>

#include "platform/engine/Debug.h"

namespace sv {

void BaseCurrencyAligner::LogUnsupported(const char* aligner, const char* operation) {
    Debug::LogError(std::string(aligner) + "." + operation + " is not supported");
}

}  // namespace sv
