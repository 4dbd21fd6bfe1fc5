/*
 * Checks an object pool by taking, returning, adding and removing small objects and reading its
 * total and idle counts along the way. New objects come from a provider callback that the helper
 * installs, and the tests vary the size, growth and overflow settings. GetInstance takes an idle
 * object or makes more, and ReturnInstance resets an object in use and makes it idle again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/pool/MVCPool.h"
#include "platform/engine/Debug.h"

namespace sv {
namespace {

class Shot {
public:
    // Makes the class polymorphic, so a HeavyShot behind a Shot pointer can still be told apart at
    // run time.
    virtual ~Shot() = default;
    void Restore() { ++restores; }
    int restores = 0;
};
class HeavyShot : public Shot {};

// The provider keeps the raw `made` pointer, so the counter must outlive the pool; null means that
// nothing is counted.
MVCPool<Shot> PoolOfShots(int* made = nullptr) {
    MVCPool<Shot> pool;
    pool.instanceProvider = [made] {
        if (made != nullptr) {
            ++*made;
        }
        return std::make_shared<Shot>();
    };
    return pool;
}

TEST(MVCPoolTest, GrowsByDoublingOrByOne) {
    for (const auto inflation : {PoolInflationType::DOUBLE, PoolInflationType::INCREMENT}) {
        auto pool = PoolOfShots();
        pool.inflationType = inflation;
        // Nothing is returned to the pool, so each request needs an idle object or growth.
        std::vector<std::shared_ptr<Shot>> held;
        std::vector<int> counts;
        for (int i = 0; i < 5; ++i) {
            held.push_back(pool.GetInstance());
            counts.push_back(pool.instanceCount());
        }
        // Doubling goes from 0 to 1, then 2, then 4; the fourth request uses the spare object and
        // the fifth grows the pool to 8.
        EXPECT_EQ(counts, inflation == PoolInflationType::DOUBLE
                              ? (std::vector<int>{1, 2, 4, 4, 8})
                              : (std::vector<int>{1, 2, 3, 4, 5}));
    }
}

TEST(MVCPoolTest, FixedSizeFillsOnceThenOverflowsByItsRule) {
    Debug::SetConsoleEnabled(false);
    int made = 0;
    auto pool = PoolOfShots(&made);
    // With a fixed size the first request makes all three objects at once, and the later ones only
    // hand them out.
    pool.size = 3;
    const auto a = pool.GetInstance();
    EXPECT_EQ(made, 3);
    const auto b = pool.GetInstance();
    const auto c = pool.GetInstance();
    try {
        pool.GetInstance();
        FAIL();
    } catch (const PoolException& e) {
        EXPECT_EQ(e.type, PoolExceptionType::OVERFLOW);
        // Finding the text at position 0 is a "starts with" check; the type name that follows is
        // left out of the comparison.
        EXPECT_EQ(
            std::string(e.what()).rfind("A pool has overflowed its limit.\n\t\tPool type: ", 0),
            0u);
    }
    LogCapture capture;
    pool.overflowBehavior = PoolOverflowBehavior::WARNING;
    // All three objects are still in use. This rule gives null with a warning, and the next one
    // gives null as well.
    EXPECT_EQ(pool.GetInstance(), nullptr);
    EXPECT_TRUE(capture->Contains(LogType::Warning, "WARNING: A pool has overflowed its limit."));
    pool.overflowBehavior = PoolOverflowBehavior::IGNORE;
    EXPECT_EQ(pool.GetInstance(), nullptr);
    // Now the only idle object, so the next request has to give back this one.
    pool.ReturnInstance(b);
    EXPECT_EQ(pool.GetInstance(), b);
    EXPECT_EQ(b->restores, 1);
    Debug::SetConsoleEnabled(true);
}

TEST(MVCPoolTest, TypeChecksComeBeforeAnyChangeAndAMissingProviderThrows) {
    auto pool = PoolOfShots();
    pool.Add(std::make_shared<Shot>());
    // A derived object converts to the pool's pointer type but is still refused, and the counts
    // below stay at 1.
    EXPECT_THROW(pool.Add(std::make_shared<HeavyShot>()), PoolException);
    try {
        pool.Remove(std::make_shared<HeavyShot>());
        FAIL();
    } catch (const PoolException& e) {
        EXPECT_EQ(e.type, PoolExceptionType::TYPE_MISMATCH);
    }
    EXPECT_EQ(pool.instanceCount(), 1);
    EXPECT_EQ(pool.available(), 1);

    // A different object from the one added: removal needs a matching type, not the same instance.
    pool.Remove(std::make_shared<Shot>());
    EXPECT_EQ(pool.instanceCount(), 0);
    EXPECT_EQ(pool.available(), 0);
    // Removing from an empty pool leaves it empty, and it still grows when asked.
    pool.Remove(std::make_shared<Shot>());
    EXPECT_EQ(pool.instanceCount(), 0);
    EXPECT_NE(pool.GetInstance(), nullptr);
    EXPECT_EQ(pool.instanceCount(), 1);

    MVCPool<Shot> bare;
    try {
        bare.GetInstance();
        FAIL();
    } catch (const PoolException& e) {
        EXPECT_EQ(e.type, PoolExceptionType::NO_INSTANCE_PROVIDER);
    }
}

TEST(MVCPoolTest, ReturningWhatIsNotInUseChangesNothing) {
    auto pool = PoolOfShots();
    const auto shot = pool.GetInstance();
    // Was never handed out by this pool, so it is ignored, as is the second return of `shot`
    // below; one idle object and one reset remain.
    pool.ReturnInstance(std::make_shared<Shot>());
    pool.ReturnInstance(shot);
    pool.ReturnInstance(shot);
    EXPECT_EQ(pool.available(), 1);
    EXPECT_EQ(shot->restores, 1);
    pool.Restore();
    EXPECT_EQ(pool.instanceCount(), 0);
    EXPECT_EQ(pool.available(), 0);
}

}  // namespace
}  // namespace sv
