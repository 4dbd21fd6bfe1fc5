/*
 * Prices the shop's tiles from a local store catalogue, then cuts and restores the simulated
 * network to see the prices fall back to "Buy" and return. The store has to be ready before the
 * shop starts, and each network change needs frames to pass before the detection reports it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/sdk/LocalNetworkProbe.h"
#include "platform/sdk/LocalPurchaseLayer.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/meta/shop/ShopFixture.h"

namespace sv::test {
namespace {

// The shop's tiles priced by the store stand-in, on line and off.
class ShopServicePricesTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Sells only two ids, so tiles for other packs have no store price to show.
        WriteData(LocalPurchaseLayer::kCataloguePath, R"({"currency": "USD", "products": [
            {"id": "medium_bucks", "price": 4.99, "kind": "consumable"},
            {"id": "offer_combined", "price": 5.99, "kind": "non_consumable"}]})");
        auto layer = std::make_shared<LocalPurchaseLayer>();
        Sdk::SetPurchases(layer);
        bool ready = false;
        layer->Initialize([&ready](bool success) { ready = success; });
        // The store answers through a callback, so frames are run until it reports success; only
        // then does the shop start.
        ASSERT_GT(FramesUntil([&ready] { return ready; }), 0);
        Start();
    }
    // "pack id price" and "offer id price" for every tile the shop builds.
    std::vector<std::string> Prices() const {
        // Builds the panel data anew on each call, so the prices reflect the connection at that
        // moment.
        const ShopPanelData data = shop->GetShopData();
        std::vector<std::string> prices;
        for (const auto& tile : data.ShopPackDatas) {
            prices.push_back("pack " + tile.IapId + " " + tile.Price);
        }
        for (const auto& tile : data.TopOffers) {
            prices.push_back("offer " + tile.IapId + " " + tile.Price);
        }
        return prices;
    }
};

TEST_F(ShopServicePricesTest, WhileTheConnectionIsLostEveryTileReadsBuy) {
    // Only ids the store sells have a price; the pack of a missing product is not built.
    const std::vector<std::string> online{"pack free Buy",           "pack rewarded Buy",
                                          "pack medium_bucks $4.99", "pack chest Buy",
                                          "pack offer_combined $5.99", "offer offer_combined $5.99"};
    ZelOfflineDetection::Start();
    EXPECT_EQ(Prices(), online);

    // The switch for going off line belongs to the local probe, hence the cast from the general
    // interface.
    auto* probe = dynamic_cast<LocalNetworkProbe*>(&Sdk::network());
    ASSERT_NE(probe, nullptr);
    probe->SetOnline(false);
    // Losing the connection is noticed with a delay, so the test waits for the flag before reading
    // prices.
    ASSERT_GT(FramesUntil([] { return ZelOfflineDetection::ConnectionLost(); }, 10.0), 0);
    EXPECT_EQ(Prices(), (std::vector<std::string>{"pack free Buy", "pack rewarded Buy",
                                                  "pack medium_bucks Buy", "pack chest Buy",
                                                  "pack offer_combined Buy",
                                                  "offer offer_combined Buy"}));

    probe->SetOnline(true);
    ASSERT_GT(FramesUntil([] { return !ZelOfflineDetection::ConnectionLost(); }, 10.0), 0);
    // The prices return without initializing the store again.
    EXPECT_EQ(Prices(), online);
}

}  // namespace
}  // namespace sv::test
