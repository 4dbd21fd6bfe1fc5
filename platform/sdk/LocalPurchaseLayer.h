#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/IPurchaseLayer.h"

namespace sv {

class IPlayerPrefs;
class IRandom;

// The store on this machine: products come from the catalogue asset "Data/Store/catalogue";
// a buy is approved after a short wait in unscaled time unless a test or the debug options
// scripted it to fail or be cancelled. Owned products that are not used up, and completed
// purchases the game has not finished, are kept in the device preferences when a store is
// handed in, so restore and the next start find them after a restart.
class LocalPurchaseLayer : public IPurchaseLayer {
public:
    static constexpr const char* kCataloguePath = "Data/Store/catalogue";
    static constexpr const char* kOwnedKey = "store_owned_products";
    // A JSON list of {"transaction": id, "product": id}, oldest first.
    static constexpr const char* kPendingKey = "store_pending_purchases";

    enum class Kind { Consumable, NonConsumable };
    struct CatalogueEntry {
        StoreProduct product;
        Kind kind = Kind::Consumable;
    };
    struct Options {
        double initSeconds = 0.5;
        double purchaseSeconds = 1.0;
    };

    explicit LocalPurchaseLayer(std::shared_ptr<IPlayerPrefs> prefs = nullptr);
    // Transaction ids are drawn from `random`; without one, from a stream seeded by the device,
    // so that no two runs ever hand out the same id.
    LocalPurchaseLayer(Options options, std::shared_ptr<IPlayerPrefs> prefs,
                       std::shared_ptr<IRandom> random = nullptr);

    void Initialize(InitCallback callback) override;
    bool IsInitialized() const override { return initialized_; }
    int AddInitializedListener(std::function<void()> listener) override;
    void RemoveInitializedListener(int token) override { initializedEvent_.Remove(token); }

    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    void Buy(const std::string& id, BuyCallback callback) override;
    bool IsPurchaseInProgress() const override { return buying_; }
    void FinishTransaction(const std::string& transactionId) override;
    std::vector<StoreProduct> PendingPurchases() const override;
    void SetPendingPurchaseHandler(BuyCallback handler) override {
        pendingHandler_ = std::move(handler);
    }
    void RestorePurchases(RestoreCallback callback) override;
    bool IsOwned(const std::string& id) const override { return owned_.contains(id); }

    // Scripts: the start fails; the next buys end as given, in order, then approve again.
    void ScriptInitFailure(bool fail) { failInit_ = fail; }
    void ScriptNextPurchase(PurchaseStatus status) { scriptedBuys_.push_back(status); }

    // The catalogue's JSON text as entries; nothing, with the reason in `error`, when it is
    // not a valid catalogue.
    static std::optional<std::vector<CatalogueEntry>> ParseCatalogue(const std::string& text,
                                                                     std::string& error);
    static std::string PriceText(double price, const std::string& currencyCode);

private:
    std::weak_ptr<const void> owner() const { return lifetime_; }
    bool LoadCatalogue();
    void AnswerLater(double seconds, BuyCallback callback, PurchaseOutcome outcome);
    void FinishBuy(const std::string& id, BuyCallback callback);
    void LoadOwned();
    void SaveOwned() const;
    void LoadPending();
    void SavePending() const;
    StoreProduct RecordOf(const std::string& productId) const;
    void HandPendingAgain() const;

    struct Pending {
        std::string transactionId;
        std::string productId;
    };

    Options options_;
    std::shared_ptr<IPlayerPrefs> prefs_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    std::map<std::string, CatalogueEntry> catalogue_;
    std::shared_ptr<IRandom> random_;
    std::set<std::string> owned_;
    std::vector<Pending> pending_;
    BuyCallback pendingHandler_;
    bool initialized_ = false;
    bool failInit_ = false;
    bool buying_ = false;
    std::deque<PurchaseStatus> scriptedBuys_;
    EngineEvent<> initializedEvent_{"PurchaseLayer.Initialized"};
};

}  // namespace sv
