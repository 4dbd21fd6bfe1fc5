#include "game/meta/shop/PurchaseLedger.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/sdk/LocalPurchaseLayer.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/platform/engine/EngineTest.h"

namespace sv {
namespace {

using Trace = std::vector<std::string>;

// The store stand-in, writing down what the game finishes.
class FinishingStore : public LocalPurchaseLayer {
public:
    explicit FinishingStore(Trace& trace) : trace_(trace) {}
    void FinishTransaction(const std::string& transactionId) override {
        trace_.push_back("finish " + transactionId);
        LocalPurchaseLayer::FinishTransaction(transactionId);
    }

private:
    Trace& trace_;
};

class PurchaseLedgerTest : public EngineTest {
protected:
    // A grant of one saved value, "bucks" + 600, whose steps are written down.
    PurchaseGrant Bucks() {
        return {[this] {
                    trace.push_back("grant");
                    // Adds to the saved value instead of setting it, so a second grant would show:
                    // 0 + 600 = 600 once, 1200 twice.
                    store->Save("bucks", store->Load("bucks", 0) + 600);
                },
                [this] { trace.push_back("announce"); }};
    }
    static StoreProduct Purchase(const std::string& transaction) {
        StoreProduct purchase;
        purchase.id = "medium_bucks";
        purchase.transactionId = transaction;
        return purchase;
    }
    std::vector<std::string> Ids() const {
        // Reads the saved list itself, not the ledger's answer; with nothing saved it is empty.
        return store->Load(PurchaseLedger::kKey, std::vector<std::string>{});
    }

    std::shared_ptr<MemorySaveStore> store = std::make_shared<MemorySaveStore>();
    Trace trace;
    FinishingStore purchases{trace};
    // Comes last because members are built in declaration order and the ledger is given both the
    // store and `purchases`.
    PurchaseLedger ledger{store, purchases};
};

TEST_F(PurchaseLedgerTest, ATransactionIsGrantedOnceThenFinishedThenAnnounced) {
    EXPECT_EQ(ledger.Process(Purchase("t-1"), Bucks()), PurchaseLedger::Result::Granted);
    // The repeat skips grant and announcement but finishes again, which is the second "finish t-1"
    // in the trace.
    EXPECT_EQ(ledger.Process(Purchase("t-1"), Bucks()), PurchaseLedger::Result::AlreadyGranted);
    EXPECT_EQ(trace, (Trace{"grant", "finish t-1", "announce", "finish t-1"}));
    EXPECT_EQ(store->Load("bucks", 0), 600);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"t-1"}));
    EXPECT_TRUE(ledger.Contains("t-1"));
    EXPECT_FALSE(ledger.Contains("t-2"));
}

TEST_F(PurchaseLedgerTest, OnlyTheNewestFiveHundredIdsAreKept) {
    std::vector<std::string> old;
    for (int i = 0; i < 500; ++i) {
        old.push_back("old-" + std::to_string(i));
    }
    // Fills the list to the limit, so one purchase makes 501 ids and the oldest, "old-0", has to
    // go.
    store->Save(PurchaseLedger::kKey, old);
    ledger.Process(Purchase("new"), Bucks());
    const std::vector<std::string> ids = Ids();
    ASSERT_EQ(ids.size(), 500u);
    EXPECT_EQ(ids.front(), "old-1");
    EXPECT_EQ(ids.back(), "new");
}

TEST_F(PurchaseLedgerTest, AGrantThatFailsKeepsNothingAndLeavesThePurchaseWithTheStore) {
    LogCapture log;
    const PurchaseGrant broken{[this] {
                                   // Saves before throwing, so there is a partial write for the
                                   // ledger to undo.
                                   store->Save("bucks", 600);
                                   throw std::runtime_error("disk full");
                               },
                               [this] { trace.push_back("announce"); }};
    EXPECT_EQ(ledger.Process(Purchase("t-1"), broken), PurchaseLedger::Result::NotSaved);
    EXPECT_TRUE(trace.empty()) << "neither finished nor announced";
    EXPECT_FALSE(store->HasKey("bucks")) << "the half grant is undone";
    EXPECT_TRUE(Ids().empty());
    EXPECT_TRUE(log->Contains(LogType::Error, "medium_bucks"));
}

TEST_F(PurchaseLedgerTest, APurchaseWithoutATransactionIdIsGrantedAsItComes) {
    // An empty id gives nothing to recognise a repeat by: both calls grant, and no id is finished
    // or recorded.
    EXPECT_EQ(ledger.Process(Purchase(""), Bucks()), PurchaseLedger::Result::Granted);
    EXPECT_EQ(ledger.Process(Purchase(""), Bucks()), PurchaseLedger::Result::Granted);
    EXPECT_EQ(trace, (Trace{"grant", "announce", "grant", "announce"}));
    EXPECT_TRUE(Ids().empty());
}

}  // namespace
}  // namespace sv
