/*
 * Plays a store on this machine: products come from a catalogue resource, and purchases succeed
 * after a delay unless scripted otherwise. Initialize must succeed before products can be found or
 * bought. A successful purchase is saved as pending before its callback runs and stays so until
 * FinishTransaction is called with its id; each successful Initialize hands the remaining ones to
 * the pending handler. Non-consumables are also kept as owned, which is what a restore reads.
 * Answers come through the scheduler, not from inside the call that asked.
 */
#include "platform/sdk/LocalPurchaseLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Guid.h"
#include "platform/store/IPlayerPrefs.h"
#include "platform/store/Pcg32Random.h"

namespace sv {

using nlohmann::json;

LocalPurchaseLayer::LocalPurchaseLayer(std::shared_ptr<IPlayerPrefs> prefs)
    : LocalPurchaseLayer(Options{}, std::move(prefs)) {}

namespace {

// A transaction id must never come back, also not after a killed run whose seeded streams were
// not saved: the device's own entropy seeds it.
std::shared_ptr<IRandom> DeviceSeededRandom() {
    std::random_device device;
    // Each call of the device gives 32 bits, so two fill one 64-bit value: 1 and 2 give
    // 0x100000002. Widening comes before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    const std::uint64_t seed = (std::uint64_t{device()} << 32) | device();
    const std::uint64_t stream = (std::uint64_t{device()} << 32) | device();
    return std::make_shared<Pcg32Random>(seed, stream);
}

}  // namespace

LocalPurchaseLayer::LocalPurchaseLayer(Options options, std::shared_ptr<IPlayerPrefs> prefs,
                                       std::shared_ptr<IRandom> random)
    : options_(options),
      prefs_(std::move(prefs)),
      random_(random ? std::move(random) : DeviceSeededRandom()) {
    // Owned and pending purchases are read at construction, before any catalogue exists, so they
    // are kept by product id alone.
    LoadOwned();
    LoadPending();
}

// Dollars get the sign in front and other currencies their code: 4.99 in USD gives "$4.99", and
// 4.5 in EUR gives "EUR 4.50".
std::string LocalPurchaseLayer::PriceText(double price, const std::string& currencyCode) {
    if (currencyCode == "USD") {
        return fmt::format("${:.2f}", price);
    }
    return fmt::format("{} {:.2f}", currencyCode, price);
}

// All or nothing: the first bad product rejects the whole catalogue. The error text is set only
// when nothing is returned.
std::optional<std::vector<LocalPurchaseLayer::CatalogueEntry>> LocalPurchaseLayer::ParseCatalogue(
    const std::string& text, std::string& error) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto currency = root.find("currency");
    const auto products = root.find("products");
    if (currency == root.end() || !currency->is_string() || products == root.end() ||
        !products->is_array()) {
        error = "needs a text \"currency\" and an array \"products\"";
        return std::nullopt;
    }
    std::vector<CatalogueEntry> entries;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < products->size(); ++i) {
        const json& p = (*products)[i];
        // The order of the tests matters: a missing key of a const json value must not be read, so
        // contains() comes before each access. A price of 0 is accepted, a negative one is not.
        const bool wellFormed = p.is_object() && p.contains("id") && p["id"].is_string() &&
                                !p["id"].get<std::string>().empty() && p.contains("price") &&
                                p["price"].is_number() && p["price"].get<double>() >= 0.0 &&
                                p.contains("kind") && p["kind"].is_string();
        // Left empty for a malformed product, as there may be no kind to read.
        const std::string kind = wellFormed ? p["kind"].get<std::string>() : std::string();
        if (!wellFormed || (kind != "consumable" && kind != "non_consumable")) {
            error = fmt::format(
                "product {} needs a text \"id\", a price of 0 or more and a \"kind\" "
                "(consumable or non_consumable)",
                i);
            return std::nullopt;
        }
        CatalogueEntry entry;
        entry.product.id = p["id"].get<std::string>();
        entry.product.price = p["price"].get<double>();
        entry.product.currencyCode = currency->get<std::string>();
        entry.product.priceText = PriceText(entry.product.price, entry.product.currencyCode);
        entry.kind = kind == "consumable" ? Kind::Consumable : Kind::NonConsumable;
        // The insert reports false when the id was seen before, so a duplicate is an error and
        // does not quietly replace the first product.
        if (!ids.insert(entry.product.id).second) {
            error = "product id \"" + entry.product.id + "\" appears twice";
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool LocalPurchaseLayer::LoadCatalogue() {
    const auto* asset = Resources::Load<TextAsset>(kCataloguePath);
    if (asset == nullptr) {
        Debug::LogError(std::string("Store catalogue missing: ") + kCataloguePath);
        return false;
    }
    std::string error;
    const auto entries = ParseCatalogue(asset->text(), error);
    if (!entries) {
        Debug::LogError(std::string("Store catalogue unreadable: ") + kCataloguePath + ": " +
                        error);
        return false;
    }
    // Cleared only after the new text was read in full, so a failed load leaves the catalogue as
    // it was.
    catalogue_.clear();
    for (const auto& entry : *entries) {
        catalogue_.emplace(entry.product.id, entry);
    }
    return true;
}

// The callback comes through the scheduler even when the store is already initialized, then
// without delay. After a failure the flag stays false, so calling again makes a new attempt.
void LocalPurchaseLayer::Initialize(InitCallback callback) {
    const double delay = initialized_ ? 0.0 : options_.initSeconds;
    Sdk::scheduler().After(delay, owner(), [this, callback = std::move(callback)] {
        // Checked again here because several calls may be waiting at once: the first to succeed
        // loads the catalogue and raises the event, and the others only report the result.
        if (!initialized_) {
            initialized_ = !failInit_ && LoadCatalogue();
            if (initialized_) {
                initializedEvent_.Raise();
            }
        }
        if (callback) {
            callback(initialized_);
        }
        // Comes after the callback, so the caller knows the store is ready before old purchases
        // arrive. A repeated Initialize hands over whatever is still pending once more.
        if (initialized_) {
            HandPendingAgain();
        }
    });
}

void LocalPurchaseLayer::HandPendingAgain() const {
    if (!pendingHandler_) {
        return;
    }
    // The handler finishes them as it goes; it walks a copy.
    const std::vector<Pending> pending = pending_;
    for (const Pending& purchase : pending) {
        PurchaseOutcome outcome;
        outcome.status = PurchaseStatus::Purchased;
        // RecordOf rather than FindProduct, so a paid purchase is handed over even if its product
        // has left the catalogue.
        outcome.product = RecordOf(purchase.productId);
        outcome.product.transactionId = purchase.transactionId;
        pendingHandler_(outcome);
    }
}

// For an id not in the catalogue the record has just that id, with no price or kind looked up.
StoreProduct LocalPurchaseLayer::RecordOf(const std::string& productId) const {
    const auto it = catalogue_.find(productId);
    if (it != catalogue_.end()) {
        return it->second.product;
    }
    StoreProduct record;
    record.id = productId;
    return record;
}

int LocalPurchaseLayer::AddInitializedListener(std::function<void()> listener) {
    return initializedEvent_.Add(std::move(listener));
}

// Gives a copy of the product, and nothing at all until the store is initialized.
std::optional<StoreProduct> LocalPurchaseLayer::FindProduct(const std::string& id) const {
    if (!initialized_) {
        return std::nullopt;
    }
    const auto it = catalogue_.find(id);
    return it == catalogue_.end() ? std::nullopt : std::optional(it->second.product);
}

// The outcome is held by value in the scheduled call, so it does not depend on the caller's
// variables. An empty callback is allowed.
void LocalPurchaseLayer::AnswerLater(double seconds, BuyCallback callback,
                                     PurchaseOutcome outcome) {
    Sdk::scheduler().After(seconds, owner(),
                           [callback = std::move(callback), outcome = std::move(outcome)] {
                               if (callback) {
                                   callback(outcome);
                               }
                           });
}

// One purchase runs at a time. A refusal is also answered through the scheduler, so the callback
// never runs inside this call.
void LocalPurchaseLayer::Buy(const std::string& id, BuyCallback callback) {
    PurchaseOutcome refused;
    refused.product.id = id;
    if (buying_) {
        refused.status = PurchaseStatus::PurchaseInProgress;
    } else if (!initialized_) {
        refused.status = PurchaseStatus::NotInitialized;
    } else if (!catalogue_.contains(id)) {
        refused.status = PurchaseStatus::UnknownProduct;
    } else {
        // Set before the event goes out, so a listener that tries to buy in response is refused
        // with PurchaseInProgress.
        buying_ = true;
        OverlayToggled().Raise(true);
        Sdk::scheduler().After(options_.purchaseSeconds, owner(),
                               [this, id, callback = std::move(callback)]() mutable {
                                   FinishBuy(id, std::move(callback));
                               });
        return;
    }
    AnswerLater(0.0, std::move(callback), std::move(refused));
}

void LocalPurchaseLayer::FinishBuy(const std::string& id, BuyCallback callback) {
    PurchaseOutcome outcome;
    // The lookup would throw for an unknown id; Buy lets only catalogue ids get this far.
    outcome.product = catalogue_.at(id).product;
    outcome.status = PurchaseStatus::Purchased;
    // Each accepted purchase uses up one scripted status, in order; refused ones use none. With
    // the script empty, the purchase succeeds.
    if (!scriptedBuys_.empty()) {
        outcome.status = scriptedBuys_.front();
        scriptedBuys_.pop_front();
    }
    if (outcome.success()) {
        // Kept before anyone hears of it: a run that ends now finds it at the next start.
        outcome.product.transactionId = Guid::NewGuid(*random_);
        pending_.push_back({outcome.product.transactionId, id});
        SavePending();
        // Only non-consumables can be restored later; a consumable is remembered just until its
        // transaction is finished.
        if (catalogue_.at(id).kind == Kind::NonConsumable) {
            owned_.insert(id);
            SaveOwned();
        }
    }
    // Cleared before the event and the callback, so either of them may start the next purchase.
    buying_ = false;
    OverlayToggled().Raise(false);
    if (callback) {
        callback(outcome);
    }
}

// The buyer's side calls this once the goods are handed out; until then the purchase comes back at
// later starts. An unknown or already finished id changes nothing and writes nothing. Ownership of
// a non-consumable is not affected.
void LocalPurchaseLayer::FinishTransaction(const std::string& transactionId) {
    const auto erased = std::erase_if(pending_, [&transactionId](const Pending& purchase) {
        return purchase.transactionId == transactionId;
    });
    if (erased > 0) {
        SavePending();
    }
}

// Works before initialization too, but the records then carry only the product and transaction
// ids, as the catalogue is still empty.
std::vector<StoreProduct> LocalPurchaseLayer::PendingPurchases() const {
    std::vector<StoreProduct> records;
    for (const Pending& purchase : pending_) {
        records.push_back(RecordOf(purchase.productId));
        records.back().transactionId = purchase.transactionId;
    }
    return records;
}

void LocalPurchaseLayer::RestorePurchases(RestoreCallback callback) {
    Sdk::scheduler().After(options_.purchaseSeconds, owner(),
                           [this, callback = std::move(callback)] {
                               std::vector<StoreProduct> restored;
                               for (const auto& id : owned_) {
                                   // Owned ids missing from the catalogue are passed over but stay
                                   // owned. Before initialization nothing is found, so the answer
                                   // is an empty list.
                                   if (auto product = FindProduct(id)) {
                                       restored.push_back(std::move(*product));
                                   }
                               }
                               if (callback) {
                                   callback(restored);
                               }
                           });
}

void LocalPurchaseLayer::LoadOwned() {
    if (!prefs_) {
        return;
    }
    // The default "[]" makes a missing key read as no owned products instead of as an error.
    const json ids = json::parse(prefs_->GetString(kOwnedKey, "[]"), nullptr, false);
    if (!ids.is_array()) {
        Debug::LogError(std::string("Store: unreadable owned products under ") + kOwnedKey);
        return;
    }
    for (const auto& id : ids) {
        // Entries that are not texts are skipped, and the rest still count.
        if (id.is_string()) {
            owned_.insert(id.get<std::string>());
        }
    }
}

void LocalPurchaseLayer::SaveOwned() const {
    if (prefs_) {
        prefs_->SetString(kOwnedKey, json(owned_).dump());
        prefs_->Save();
    }
}

void LocalPurchaseLayer::LoadPending() {
    if (!prefs_ || !prefs_->HasKey(kPendingKey)) {
        return;
    }
    // The raw text is kept in a variable because the damaged copy below must store it exactly as
    // found.
    const std::string text = prefs_->GetString(kPendingKey);
    const json list = json::parse(text, nullptr, false);
    const auto wellFormed = [](const json& entry) {
        return entry.is_object() && entry.contains("transaction") &&
               entry["transaction"].is_string() && entry.contains("product") &&
               entry["product"].is_string();
    };
    // A single malformed entry turns the whole list away, so no part of it is loaded while the
    // rest goes missing unnoticed.
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), wellFormed)) {
        // Paid purchases are never dropped: the text is kept for a look by hand.
        Debug::LogError(std::string("Store: unreadable pending purchases under ") + kPendingKey +
                        ", kept under " + kPendingKey + ".damaged");
        // The copy is needed because the next SavePending overwrites the original key with the
        // purchases known then.
        prefs_->SetString(std::string(kPendingKey) + ".damaged", text);
        prefs_->Save();
        return;
    }
    for (const json& entry : list) {
        pending_.push_back({entry["transaction"].get<std::string>(),
                            entry["product"].get<std::string>()});
    }
}

// Rewrites the whole list each time. When the last purchase is finished it stores an empty array,
// which LoadPending reads as nothing pending.
void LocalPurchaseLayer::SavePending() const {
    if (!prefs_) {
        return;
    }
    json list = json::array();
    for (const Pending& purchase : pending_) {
        list.push_back({{"transaction", purchase.transactionId}, {"product", purchase.productId}});
    }
    prefs_->SetString(kPendingKey, list.dump());
    prefs_->Save();
}

}  // namespace sv
