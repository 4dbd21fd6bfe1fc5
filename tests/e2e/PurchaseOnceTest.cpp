#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/store/IClock.h"
#include "platform/store/SqlitePlayerPrefs.h"
#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// A purchase the store answered in a run that was killed before it finished it: the next two
// starts of the game grant the pack once, and the store forgets it after the first.
class PurchaseOnce : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (home.path() / name).string(); }

    // The data folder's device database, whose store holds one pending "medium_bucks".
    void LeavePendingPurchase() const {
        static const SystemClock clock;
        SqlitePlayerPrefs prefs(SqliteDatabase::Open(Path("D"), clock));
        prefs.SetString("store_pending_purchases",
                        R"([{"transaction": "0b7e5a1c-3f0d-4c1e-9a55-7d2f41c6e801",)"
                        R"( "product": "medium_bucks"}])");
        prefs.Save();
    }
    std::string Pending() const {
        static const SystemClock clock;
        const SqlitePlayerPrefs prefs(SqliteDatabase::Open(Path("D"), clock));
        return prefs.GetString("store_pending_purchases", "(none)");
    }
    nlohmann::json Run(const std::string& name) const {
        const GameRun run = Stormvale(home, "--frames 240 --data-dir '" + Path("D") +
                                                "' --state-out '" + Path(name) + "'");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(Path(name));
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json state = nlohmann::json::parse(text.str(), nullptr, false);
        EXPECT_TRUE(state.is_object()) << text.str() << run.output;
        return state.value("records", nlohmann::json::object());
    }
    static std::int64_t Bucks(const nlohmann::json& records) {
        return records.value("consumable_items", nlohmann::json::object())
            .value("bucks", std::int64_t{-1});
    }

    const TempFolder home;
};

TEST_F(PurchaseOnce, APendingStorePurchaseIsGrantedOnceAcrossTwoStarts) {
    LeavePendingPurchase();
    const nlohmann::json first = Run("first.json");
    EXPECT_EQ(Pending(), "[]") << "finished with the store after the first start";
    const nlohmann::json second = Run("second.json");

    // "medium_bucks" sells 600 bucks; a new player holds none before it.
    EXPECT_EQ(Bucks(first), 600) << first.dump(2);
    EXPECT_EQ(Bucks(second), 600) << second.dump(2);
    const nlohmann::json ledger = {"0b7e5a1c-3f0d-4c1e-9a55-7d2f41c6e801"};
    EXPECT_EQ(first.value("processed_purchases", nlohmann::json()), ledger);
    EXPECT_EQ(second.value("processed_purchases", nlohmann::json()), ledger);
    EXPECT_EQ(Pending(), "[]");
}

}  // namespace
}  // namespace sv::test
