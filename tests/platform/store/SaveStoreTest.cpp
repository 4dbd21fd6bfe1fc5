/*
 * Runs one set of behaviour tests against both the in-memory and the SQLite save store, through
 * their shared interface. SetUp picks the backend from the bool parameter, and each test then
 * saves typed values, reads them back and looks at the keys and raw texts that result.
 * Transactions are scoped objects: leaving the scope without a commit, or a failed save inside it,
 * undoes the batch. Damaged values are planted as raw text, since a typed save would not produce
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/store/IClock.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

struct Wallet {
    // These defaults differ from the values the tests pass as fallbacks, so a result shows which
    // of the two it came from.
    std::int32_t grey = 0;
    std::int32_t yellow = 0;
    bool hasCapacity = true;
    template <class V>
    void Visit(V& v) {
        v("grey", grey);
        v("yellow", yellow);
        v("hasCapacity", hasCapacity);
    }
    bool operator==(const Wallet&) const = default;
};

// Each backend of the save store must behave the same.
class SaveStoreTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        if (GetParam()) {
            store_ =
                std::make_unique<SqliteSaveStore>(SqliteDatabase::Open(folder_.path(), clock_));
        } else {
            store_ = std::make_unique<MemorySaveStore>();
        }
    }
    void TearDown() override { Debug::SetConsoleEnabled(true); }

    ISaveStore& store() { return *store_; }

    // Members are destroyed in reverse order, so the store goes first, while the folder and the
    // clock it was opened with still exist.
    test::TempFolder folder_;
    FakeClock clock_;
    std::unique_ptr<ISaveStore> store_;
};

TEST_P(SaveStoreTest, SavesLoadsAndDeletesByKey) {
    EXPECT_FALSE(store().HasKey("player_currency"));
    // A missing key yields the caller's default, not a default-built Wallet.
    EXPECT_EQ(store().Load("player_currency", Wallet{1, 2, false}), (Wallet{1, 2, false}));

    EXPECT_TRUE(store().Save("player_currency", Wallet{5, 6, true}));
    EXPECT_TRUE(store().Save("deathCount", 3));
    EXPECT_TRUE(store().Save("name", "Rex"));
    EXPECT_EQ(store().Load("name", std::string()), "Rex");
    store().DeleteKey("name");
    // An empty optional is a stored value like another: the key exists, and the load below returns
    // nullopt instead of the fallback "x".
    EXPECT_TRUE(store().Save("last_app_version", std::optional<std::string>()));
    EXPECT_TRUE(store().HasKey("player_currency"));
    EXPECT_EQ(store().Load("player_currency", Wallet{}), (Wallet{5, 6, true}));
    EXPECT_EQ(store().Load("deathCount", 0), 3);
    EXPECT_EQ(store().Load("last_app_version", std::optional<std::string>("x")), std::nullopt);
    // Keys come back sorted, not in the order they were saved, and the deleted "name" is gone.
    EXPECT_EQ(store().Keys(),
              (std::vector<std::string>{"deathCount", "last_app_version", "player_currency"}));

    EXPECT_TRUE(store().Save("deathCount", 4));
    EXPECT_EQ(store().Load("deathCount", 0), 4);
    store().DeleteKey("deathCount");
    EXPECT_FALSE(store().HasKey("deathCount"));
    store().DeleteAll();
    EXPECT_TRUE(store().Keys().empty());
}

TEST_P(SaveStoreTest, TransactionIsAllOrNothing) {
    store().Save("a", 1);
    {
        // The object must be held in a variable, because its destructor ends the transaction.
        auto batch = store().BeginTransaction();
        store().Save("a", 2);
        store().Save("b", 2);
        // Scope left without Commit: nothing of it stays.
    }
    EXPECT_EQ(store().Load("a", 0), 1);
    EXPECT_FALSE(store().HasKey("b"));

    // A transaction may be opened inside another. Writes made before, within and after the inner
    // one are all present once both have committed.
    auto batch = store().BeginTransaction();
    store().Save("a", 3);
    {
        auto inner = store().BeginTransaction();
        store().Save("c", 3);
        EXPECT_TRUE(inner.Commit());
    }
    store().Save("b", 3);
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(store().Load("a", 0), 3);
    EXPECT_EQ(store().Load("b", 0), 3);
    EXPECT_EQ(store().Load("c", 0), 3);
}

struct Pet {
    virtual ~Pet() = default;
    template <class V>
    void Visit(V&) {}
};
// With no SV_RECORD_KIND line for this type, the serializer cannot name its kind, which makes a
// save of it fail.
struct UnregisteredPet : Pet {};

TEST_P(SaveStoreTest, AFailedSaveUndoesItsWholeBatch) {
    LogCapture capture;
    store().Save("a", 1);
    auto batch = store().BeginTransaction();
    store().Save("a", 2);
    const std::vector<std::shared_ptr<Pet>> pets{std::make_shared<UnregisteredPet>()};
    EXPECT_FALSE(store().Save("pets", pets));
    // The failed save spoils the whole batch: Commit reports false and the earlier, valid write of
    // 2 is undone too, so "a" reads 1 again.
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(store().Load("a", 0), 1);
    EXPECT_FALSE(store().HasKey("pets"));
    EXPECT_TRUE(capture->Contains(LogType::Error, "cannot save \"pets\""));
}

TEST_P(SaveStoreTest, DamagedValueGivesTheDefaultAndStaysStored) {
    LogCapture capture;
    // The first text is cut off and does not parse; the second parses but holds a text where a
    // number is wanted. Both count as damage.
    store().SaveText("player_currency", "{\"grey\": 4, \"yel");
    store().SaveText("deathCount", "\"many\"");

    EXPECT_EQ(store().Load("player_currency", Wallet{9, 9, false}), (Wallet{9, 9, false}));
    EXPECT_EQ(store().Load("deathCount", -1), -1);
    EXPECT_TRUE(capture->Contains(LogType::Error, "player_currency: malformed JSON"));
    // The path is (root) because the value itself is wrong, not a field inside it.
    EXPECT_TRUE(capture->Contains(LogType::Error, "deathCount: (root): expected a whole number"));
    // Reading lost nothing.
    EXPECT_EQ(store().LoadText("player_currency"), "{\"grey\": 4, \"yel");
    EXPECT_EQ(store().LoadText("deathCount"), "\"many\"");
}

// A save of the default over a damaged value loses nothing: its text was kept under a side
// key, once however often it is read, and a later, different damage gets a key of its own.
TEST_P(SaveStoreTest, DamagedTextIsKeptOnceUnderASideKeyBeforeAnySaveOverIt) {
    LogCapture capture;
    const std::string damaged = "{\"grey\": 4, \"yel";
    store().SaveText("player_currency", damaged);
    store().Save("deathCount", 3);

    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(store().Load("player_currency", Wallet{9, 9, false}), (Wallet{9, 9, false}));
    }
    EXPECT_EQ(store().Load("deathCount", 0), 3);
    EXPECT_TRUE(capture->Contains(LogType::Error, "kept as \"player_currency.damaged\""));
    EXPECT_TRUE(store().Save("player_currency", Wallet{9, 9, false}));
    EXPECT_EQ(store().LoadText("player_currency.damaged"), damaged);
    // A copy made per read would show up here as further keys, and "deathCount", which read well,
    // has no side key.
    EXPECT_EQ(store().Keys(), (std::vector<std::string>{"deathCount", "player_currency",
                                                        "player_currency.damaged"}));

    // An array parses but cannot fill a Wallet. Its text differs from the copy already kept, so it
    // goes under the suffix ".2".
    store().SaveText("player_currency", "[]");
    EXPECT_EQ(store().Load("player_currency", Wallet{}), Wallet{});
    EXPECT_EQ(store().LoadText("player_currency.damaged"), damaged) << "the first copy stays";
    EXPECT_EQ(store().LoadText("player_currency.damaged.2"), "[]");
}

INSTANTIATE_TEST_SUITE_P(Backends, SaveStoreTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // The returned word becomes part of the test name, where only
                             // letters, digits and underscores are allowed.
                             return info.param ? "Sqlite" : "Memory";
                         });

}  // namespace
}  // namespace sv
