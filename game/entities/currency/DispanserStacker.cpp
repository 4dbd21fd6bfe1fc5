/*
 * Picks the object a departing tag starts from: the marker for grey, the pile itself for yellow,
 * null for another type or a missing pile.
 */
#include "game/entities/currency/DispanserStacker.h"

#include "game/entities/currency/CurrencyPile.h"
#include "platform/engine/rendering/MeshRenderer.h"

namespace sv {

GameObject* DispanserStacker::GetNextCurrencySource(CurrencyType type) const {
    if (CurrencyPile::PileOf(type, currencyGrey.get(), currencyYellow.get()) == nullptr) {
        return nullptr;
    }
    if (greySource) {
        // Even this const query moves the marker, which keeps its pose in step with the pile.
        greySource->SetLocalPosition(LocalNextPoint(type) - Vector3::up() * kStep);
    }
    if (type == CurrencyType::DOG_TAG_GREY) {
        return greySource ? greySource->gameObject() : nullptr;
    }
    // Cannot be null here, since PileOf returned this same pile above.
    return currencyYellow->gameObject();
}

}  // namespace sv
