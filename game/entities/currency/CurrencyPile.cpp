/*
 * Maps the grey and yellow tag types to their pile meshes and sets the visibility of those meshes
 * from a wallet. ShowCounts reads both counts, switches the pile objects and returns the counts as
 * floats for the caller's own drawing. Missing piles are accepted throughout: they are skipped or
 * answered with null.
 */
#include "game/entities/currency/CurrencyPile.h"

#include "game/data/vo/CurrencyVo.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/Shader.h"
#include "platform/tween/Tweens.h"

namespace sv {

int CurrencyPile::Collected() {
    // The local static looks the id up on the first call and keeps it for later ones.
    static const int id = Shader::PropertyToID("_Collected");
    return id;
}

int CurrencyPile::Color0() {
    static const int id = Shader::PropertyToID("_Color0");
    return id;
}

void CurrencyPile::Show(MeshRenderer* pile, bool shown) {
    if (pile != nullptr) {
        pile->gameObject()->SetActive(shown);
    }
}

CurrencyPile::Counts CurrencyPile::ShowCounts(const CurrencyVo& wallet, MeshRenderer* grey, MeshRenderer* yellow) {
    const Counts counts{static_cast<float>(wallet.GetCurrency(CurrencyType::DOG_TAG_GREY)),
                        static_cast<float>(wallet.GetCurrency(CurrencyType::DOG_TAG_YELLOW))};
    // The counts are cast, not calculated, so the exact comparison holds: 3 grey and 0 yellow
    // shows the grey pile and hides the yellow.
    Show(grey, counts.grey != 0.0f);
    Show(yellow, counts.yellow != 0.0f);
    return counts;
}

std::shared_ptr<Material> CurrencyPile::MaterialOf(MeshRenderer* pile) {
    return pile != nullptr ? pile->material() : nullptr;
}

void CurrencyPile::StopMaterialTweens(MeshRenderer* pile) {
    if (const auto material = MaterialOf(pile)) {
        // The kill is aimed at the material, not at the renderer or its transform.
        Tweens::Kill(material.get());
    }
}

MeshRenderer* CurrencyPile::PileOf(CurrencyType type, MeshRenderer* grey, MeshRenderer* yellow) {
    switch (type) {
        case CurrencyType::DOG_TAG_GREY:
            return grey;
        case CurrencyType::DOG_TAG_YELLOW:
            return yellow;
        default:
            return nullptr;
    }
}

GameObject* CurrencyPile::ObjectOf(CurrencyType type, MeshRenderer* grey, MeshRenderer* yellow) {
    MeshRenderer* pile = PileOf(type, grey, yellow);
    return pile != nullptr ? pile->gameObject() : nullptr;
}

}  // namespace sv
