/*
 * Checks that the model's two sets of names survive a trip through the store. Names are added in
 * memory, Save writes each set as a JSON array under its own key, and a second model on the same
 * store reads them back with Load. The other tests cover Clear, which empties memory and store
 * together, and loading when a key is absent or unreadable.
 */
#include "game/data/models/AnalyticsModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/data/models/SavedModelFixture.h"

namespace sv {
namespace {

class AnalyticsModelTest : public ::testing::Test, protected test::SavedModelFixture {};

TEST_F(AnalyticsModelTest, BothSetsGoUnderTheirKeysAndComeBack) {
    const auto model = Create<AnalyticsModel>();
    EXPECT_FALSE(model->HasSavedProgress());
    EXPECT_FALSE(model->HasInteractedBefore("1001"));
    model->SetInteracted("1001");
    model->SetInteracted("tarn_analytics_log_0");
    model->SetUpdated("Tent_North");
    EXPECT_TRUE(model->HasInteractedBefore("1001"));
    EXPECT_FALSE(model->HasUpdatedBefore("1001")) << "the two sets are apart";
    EXPECT_TRUE(model->HasUpdatedBefore("Tent_North"));
    EXPECT_TRUE(store->Keys().empty()) << "nothing is stored before a save point";

    model->Save();
    EXPECT_TRUE(model->HasSavedProgress());
    // Insertion order and sorted order agree for these two names, so the text does not settle
    // which one the model uses.
    EXPECT_EQ(*store->LoadText("analytics_interact"), R"(["1001","tarn_analytics_log_0"])");
    EXPECT_EQ(*store->LoadText("analytics_update"), R"(["Tent_North"])");

    const auto loaded = Create<AnalyticsModel>();
    EXPECT_FALSE(loaded->HasInteractedBefore("1001")) << "a new model starts empty";
    loaded->Load();
    EXPECT_TRUE(loaded->HasInteractedBefore("1001"));
    EXPECT_TRUE(loaded->HasInteractedBefore("tarn_analytics_log_0"));
    EXPECT_TRUE(loaded->HasUpdatedBefore("Tent_North"));
}

TEST_F(AnalyticsModelTest, ClearDeletesBothKeysAndEmptiesBothSets) {
    const auto model = Create<AnalyticsModel>();
    model->SetInteracted("1001");
    model->SetUpdated("Tent_North");
    model->Save();
    model->Clear();
    EXPECT_FALSE(model->HasSavedProgress());
    EXPECT_TRUE(store->Keys().empty());
    EXPECT_FALSE(model->HasInteractedBefore("1001"));
    EXPECT_FALSE(model->HasUpdatedBefore("Tent_North"));
}

TEST_F(AnalyticsModelTest, MissingOrDamagedKeysLoadAsEmptySets) {
    // One key of two is present: that does not count as saved progress, yet Load still reads it
    // and leaves the other set empty.
    store->SaveText("analytics_interact", R"(["2001"])");
    const auto model = Create<AnalyticsModel>();
    EXPECT_FALSE(model->HasSavedProgress()) << "both keys are needed";
    model->Load();
    EXPECT_TRUE(model->HasInteractedBefore("2001"));
    EXPECT_FALSE(model->HasUpdatedBefore("2001"));

    store->SaveText("analytics_update", "{not a set");
    // Added before the load so that its absence afterwards shows that Load replaces the set even
    // when the stored text cannot be read, rather than keeping what was in memory.
    model->SetUpdated("Tent_North");
    model->Load();
    EXPECT_FALSE(model->HasUpdatedBefore("Tent_North"));
}

}  // namespace
}  // namespace sv
