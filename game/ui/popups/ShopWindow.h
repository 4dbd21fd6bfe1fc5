#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/enums/PurchaseType.h"
#include "game/data/meta/ShopPanelData.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace sv {

class ShopScreensView;

// The shop panel: the counters, one row per pack and per offer, and a close button in a
// level. Each row's tap goes to the view's action for its kind.
class ShopWindow : public Behaviour {
public:
    using Data = ShopPanelData;
    using ShopPackData = ShopPackTileData;
    using OfferData = SpecialOfferData;

    Ref<Text> bucksCount;
    Ref<Text> videoTicketCount;
    Ref<ButtonBase> removeAdsButton;
    Ref<ButtonBase> closeButton;
    // Where the rows go, and the row the panel copies for each.
    Ref<GameObject> rows;
    Ref<GameObject> rowTemplate;

    void SetUp(const Data& data, ShopScreensView& view);
    std::size_t rowCount() const { return rows_.size(); }
    ButtonBase* RowButton(std::size_t index) const;

    void OnDestroy() override;

private:
    void AddRow(const std::string& label, const std::string& price, std::function<void()> tap);
    void ClearRows();

    std::vector<Ref<GameObject>> rows_;
    int removeAdsToken_ = -1;
    int closeToken_ = -1;
};

}  // namespace sv
