#pragma once

#include <memory>

#include "game/data/enums/CurrencyType.h"

namespace sv {

class CurrencyVo;
class GameObject;
class Material;
class MeshRenderer;

// A pile mesh that draws any number of tags: its material's "_Collected" is the count and
// "_Color0" the tint. Shown only while it draws at least one tag.
class CurrencyPile {
public:
    static int Collected();
    static int Color0();

    static void Show(MeshRenderer* pile, bool shown);
    struct Counts {
        float grey;
        float yellow;
    };
    // The wallet's grey and yellow counts, each pile shown only while its count is not 0.
    static Counts ShowCounts(const CurrencyVo& wallet, MeshRenderer* grey, MeshRenderer* yellow);
    // The pile's own material (null without a pile).
    static std::shared_ptr<Material> MaterialOf(MeshRenderer* pile);
    static void StopMaterialTweens(MeshRenderer* pile);
    // The pile of a tag type (grey or yellow), or null for any other type.
    static MeshRenderer* PileOf(CurrencyType type, MeshRenderer* grey, MeshRenderer* yellow);
    static GameObject* ObjectOf(CurrencyType type, MeshRenderer* grey, MeshRenderer* yellow);
};

}  // namespace sv
