/*
 * Kills a purchase at chosen points with a real SIGKILL and checks that it is still granted once.
 * Each run is a forked child that opens the SQLite file in a temporary folder, starts the store on
 * it and may buy one product; the run's kill point decides where it dies. The save store and the
 * store's prefs share that one file, which carries the purchase from one run to the next. After
 * each restart the parent opens the file itself and compares balances, ledger and pending list.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/store/IClock.h"
#include "platform/store/SqlitePlayerPrefs.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/game/services/purchase/PurchaseWorld.h"

namespace sv::test {
namespace {

// Where a run dies between the store's answer and the end of the purchase.
enum class KillAt { Nowhere, AfterTheStoresAnswer, InTheGrant, AfterTheCommit, AfterTheFinish };

// The store stand-in of a run that is killed (SIGKILL: no destructor, no flush) at one point.
class KilledStore : public IPurchaseLayer {
public:
    KilledStore(std::shared_ptr<LocalPurchaseLayer> store, KillAt at)
        : store_(std::move(store)), at_(at) {}

    void Initialize(InitCallback callback) override { store_->Initialize(std::move(callback)); }
    bool IsInitialized() const override { return store_->IsInitialized(); }
    int AddInitializedListener(std::function<void()> listener) override {
        return store_->AddInitializedListener(std::move(listener));
    }
    void RemoveInitializedListener(int token) override { store_->RemoveInitializedListener(token); }
    std::optional<StoreProduct> FindProduct(const std::string& id) const override {
        return store_->FindProduct(id);
    }
    void Buy(const std::string& id, BuyCallback callback) override {
        // Dies before the caller's callback, so the game hears nothing of the outcome in this run.
        // The lambda holds a bare `this`: the wrapper has to outlive the purchase, as PlayOnce's
        // local does.
        store_->Buy(id, [this, callback = std::move(callback)](const PurchaseOutcome& outcome) {
            Kill(KillAt::AfterTheStoresAnswer);
            callback(outcome);
        });
    }
    void FinishTransaction(const std::string& transactionId) override {
        // The two points sit on either side of the real finish: at the first the wrapped store has
        // not yet been told that the purchase is done, at the second it has.
        Kill(KillAt::AfterTheCommit);
        store_->FinishTransaction(transactionId);
        Kill(KillAt::AfterTheFinish);
    }
    std::vector<StoreProduct> PendingPurchases() const override {
        return store_->PendingPurchases();
    }
    void SetPendingPurchaseHandler(BuyCallback handler) override {
        store_->SetPendingPurchaseHandler(std::move(handler));
    }
    bool IsPurchaseInProgress() const override { return store_->IsPurchaseInProgress(); }
    void RestorePurchases(RestoreCallback callback) override {
        store_->RestorePurchases(std::move(callback));
    }
    bool IsOwned(const std::string& id) const override { return store_->IsOwned(id); }

    void Kill(KillAt point) const {
        if (point == at_) {
            ::kill(::getpid(), SIGKILL);
        }
    }

private:
    std::shared_ptr<LocalPurchaseLayer> store_;
    KillAt at_;
};

// One start of the game on the device database in `folder`: the store hands what is pending,
// then `request` (when given) buys once. Runs in a child process; its exit status tells.
int PlayOnce(const TempFolder& folder, KillAt at, const std::function<void(IAPSignals&)>& request) {
    Engine::Reset();
    Debug::SetConsoleEnabled(false);
    Resources::SetAssetsRoot(folder.path() / "assets");
    static const SystemClock clock;
    const auto database = SqliteDatabase::Open(folder.path() / "device", clock);
    const auto prefs = std::make_shared<SqlitePlayerPrefs>(database);
    const auto context = MakePurchaseContext(std::make_shared<SqliteSaveStore>(database));
    InjectionBinder& binder = *context->injectionBinder();
    const auto model = binder.GetInstance<IIAPModel>();
    const auto store = std::make_shared<KilledStore>(
        std::make_shared<LocalPurchaseLayer>(
            LocalPurchaseLayer::Options{.initSeconds = 0.0, .purchaseSeconds = 0.1}, prefs),
        at);
    // Halfway through the grant: the first product is saved inside the batch, the bucks not yet.
    binder.GetInstance<ModelSignals>()->OnBucksConsumableChanged.AddListener(
        [&store](std::int64_t) { store->Kill(KillAt::InTheGrant); });
    const auto handler = StartStore(*context, store);
    // The exit code names the step that failed: 2 for a store that never initialized, 3 for a
    // purchase still in progress after StepUntil's 600 frames, 4 (set in InChild) for an
    // exception.
    if (!StepUntil([&store] { return store->IsInitialized(); })) {
        return 2;
    }
    if (request) {
        request(*binder.GetInstance<IAPSignals>());
        // StepUntil tests before its first frame, so the progress flag has to be up when the
        // dispatch returns; otherwise the run would end with 0 before the 0.1 s purchase is
        // answered.
        if (!StepUntil([&model] { return !model->IsLastPurchaseInProgress(); })) {
            return 3;
        }
    }
    return 0;
}

// Runs PlayOnce in a forked child; its wait status.
int InChild(const TempFolder& folder, KillAt at,
            const std::function<void(IAPSignals&)>& request = nullptr) {
    const pid_t child = ::fork();
    // The child must leave through _exit: a return or an escaping exception would carry on the
    // parent's test run in a second process. _exit also skips the exit handlers and static
    // destructors copied from the parent.
    if (child == 0) {
        int code = 4;
        try {
            code = PlayOnce(folder, at, request);
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// What the device database holds after the runs.
struct Kept {
    std::int64_t bucks = 0;
    std::int32_t nukes = 0;
    std::size_t ledgerIds = 0;
    std::size_t pending = 0;
};
// The database and the stores over it are locals, let go on return, so no SQLite handle opened
// here is carried into the next fork. A missing text counts as empty JSON and reads as zero.
Kept ReadDevice(const TempFolder& folder) {
    static const SystemClock clock;
    const auto database = SqliteDatabase::Open(folder.path() / "device", clock);
    const SqliteSaveStore saves(database);
    const SqlitePlayerPrefs prefs(database);
    Kept kept;
    const auto items = nlohmann::json::parse(saves.LoadText("consumable_items").value_or("{}"));
    kept.bucks = items.value("bucks", std::int64_t{0});
    kept.nukes = items.value("freeNukeCount", 0);
    kept.ledgerIds =
        nlohmann::json::parse(saves.LoadText("processed_purchases").value_or("[]")).size();
    kept.pending =
        nlohmann::json::parse(prefs.GetString(LocalPurchaseLayer::kPendingKey, "[]")).size();
    return kept;
}

TEST(PurchaseLedgerCrashTest, AKilledRunAnywhereAfterTheStoresAnswerIsGrantedExactlyOnce) {
    const auto pack = [](IAPSignals& s) { s.OnPurchaseClick.Dispatch("medium_bucks", PurchaseType::Shop); };
    const auto offer = [](IAPSignals& s) { s.OnPurchaseClick.Dispatch("offer_combined", PurchaseType::Offer); };
    // Totals are for one grant. The offer lists its 5 nukes before its 40 bucks, so a death at the
    // bucks change shows whether half a grant stays behind: 10 nukes at the end would mean the
    // first half was kept and then granted again.
    const struct {
        const char* name;
        KillAt at;
        std::function<void(IAPSignals&)> request;
        std::int64_t bucks;
        std::int32_t nukes;
    } cases[] = {
        {"not killed", KillAt::Nowhere, pack, 600, 0},
        {"after the store's answer", KillAt::AfterTheStoresAnswer, pack, 600, 0},
        {"in the grant", KillAt::InTheGrant, pack, 600, 0},
        {"in the grant, one of two products saved", KillAt::InTheGrant, offer, 40, 5},
        {"after the commit", KillAt::AfterTheCommit, pack, 600, 0},
        {"after the store forgot it", KillAt::AfterTheFinish, pack, 600, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WritePurchaseData(folder);
        const int bought = InChild(folder, c.at, c.request);
        if (c.at == KillAt::Nowhere) {
            ASSERT_TRUE(WIFEXITED(bought) && WEXITSTATUS(bought) == 0) << bought;
        } else {
            // A kill point that is never reached would let the run exit normally, and the case
            // would pass without a crash; hence the check for the signal itself.
            ASSERT_TRUE(WIFSIGNALED(bought) && WTERMSIG(bought) == SIGKILL) << bought;
        }
        // The first start has to complete what the kill cut off, the second must change nothing: a
        // pack granted again would read 1200 instead of 600.
        for (const char* start : {"the next start", "the start after"}) {
            SCOPED_TRACE(start);
            const int restarted = InChild(folder, KillAt::Nowhere);
            ASSERT_TRUE(WIFEXITED(restarted) && WEXITSTATUS(restarted) == 0) << restarted;
            const Kept kept = ReadDevice(folder);
            EXPECT_EQ(kept.bucks, c.bucks);
            EXPECT_EQ(kept.nukes, c.nukes);
            EXPECT_EQ(kept.ledgerIds, 1u);
            EXPECT_EQ(kept.pending, 0u);
        }
    }
}

}  // namespace
}  // namespace sv::test
