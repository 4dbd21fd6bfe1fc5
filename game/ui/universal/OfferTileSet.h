#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "game/data/meta/ShopPanelData.h"
#include "game/data/utils/StringHash.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace sv {

// The special-offer tiles of one area, kept across refills: a tile already showing an offer is
// set up again in place, a new offer gets a new tile, and tiles of offers that went away are
// destroyed. A tile is any view with a `ProductId` (the hash of its offer id), `SetUp(record)`
// and its game object.
template <class TTile>
class OfferTileSet {
public:
    using Create = std::function<TTile*(const SpecialOfferData&)>;

    // `create` makes a tile for a record no tile shows yet (null when it cannot); the area is
    // shown exactly when there is an offer.
    void SetUp(const std::vector<SpecialOfferData>& offers, const Create& create,
               GameObject* area) {
        std::vector<Ref<TTile>> old = std::move(tiles_);
        tiles_.clear();
        for (const SpecialOfferData& offer : offers) {
            TTile* tile = TakeFromLast(old, StringHash(offer.IapId));
            if (tile == nullptr && create) {
                tile = create(offer);
            }
            if (tile == nullptr) {
                continue;
            }
            tile->SetUp(offer);
            tiles_.emplace_back(tile);
        }
        for (const Ref<TTile>& unused : old) {
            if (unused) {
                Object::Destroy(unused->gameObject());
            }
        }
        if (area != nullptr) {
            area->SetActive(!offers.empty());
        }
    }

    const std::vector<Ref<TTile>>& tiles() const { return tiles_; }

private:
    static TTile* TakeFromLast(std::vector<Ref<TTile>>& tiles, const StringHash& id) {
        for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
            if (*it && (*it)->ProductId == id) {
                TTile* tile = it->get();
                tiles.erase(std::next(it).base());
                return tile;
            }
        }
        return nullptr;
    }

    std::vector<Ref<TTile>> tiles_;
};

}  // namespace sv
