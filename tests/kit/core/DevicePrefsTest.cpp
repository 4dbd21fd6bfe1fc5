/*
 * Checks a prefs layer that stores each value under the device id joined to the key. The tests
 * write and read the in-memory store directly to see which raw key is used. Ints, floats and
 * strings left under the bare key are moved to the per-device key when first read, while bools are
 * not. Each of the three moved types also has a marker value that reads as missing.
 */
#include "kit/core/DevicePrefs.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <memory>

#include "kit/core/KitServices.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

class DevicePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        KitServices::Reset();
        DevicePrefs::Reset();
        KitServices::SetPrefs(prefs);
        KitServices::SetRandom(std::make_shared<Pcg32Random>(7));
        // Built after the services are in place, so that it uses the same id as the calls under
        // test.
        key = DevicePrefs::DeviceId() + "k";
    }
    void TearDown() override {
        KitServices::Reset();
        DevicePrefs::Reset();
    }
    std::shared_ptr<MemoryPlayerPrefs> prefs = std::make_shared<MemoryPlayerPrefs>();
    std::string key;  // the per-device form of "k"
};

TEST_F(DevicePrefsTest, KeyIsTheStableDeviceIdFollowedByTheKey) {
    const std::string id = DevicePrefs::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DevicePrefs::PerDeviceKey("INSTALL_ID"), id + "INSTALL_ID");
    DevicePrefs::Reset();  // a restart on the same device
    EXPECT_EQ(DevicePrefs::DeviceId(), id);
    DevicePrefs::SetInt("k", 3);
    EXPECT_EQ(prefs->GetInt(key), 3);
}

TEST_F(DevicePrefsTest, IntsAreMovedOnceFromTheBareKey) {
    EXPECT_EQ(DevicePrefs::GetInt("k", 5), 5);
    // Returning the default does not store it, so a later legacy value can still be moved.
    EXPECT_FALSE(prefs->HasKey(key));

    prefs->SetInt("k", 7);
    EXPECT_EQ(DevicePrefs::GetInt("k", 5), 7);
    EXPECT_EQ(prefs->GetInt(key), 7);
    EXPECT_FALSE(prefs->HasKey("k"));
    // The per-device 7 is found first, so the bare 9 is neither returned nor moved.
    prefs->SetInt("k", 9);  // a stray legacy value no longer wins
    EXPECT_EQ(DevicePrefs::GetInt("k", 5), 7);

    prefs->SetInt(key, INT_MIN);  // the marker reads as missing
    // The stray 9 is removed so that the marker alone decides. With no value under either key the
    // default 5 comes back, which also means INT_MIN cannot be stored as a real value.
    prefs->DeleteKey("k");
    EXPECT_EQ(DevicePrefs::GetInt("k", 5), 5);
}

TEST_F(DevicePrefsTest, StringsAndTheirMarker) {
    prefs->SetString("k", "legacy");
    EXPECT_EQ(DevicePrefs::GetString("k", "d"), "legacy");
    EXPECT_EQ(prefs->GetString(key), "legacy");
    EXPECT_FALSE(prefs->HasKey("k"));

    prefs->SetString(key, "QUOLLBRACKEN12");
    EXPECT_EQ(DevicePrefs::GetString("k", "d"), "d");
}

TEST_F(DevicePrefsTest, FloatsAndTheApproximateMarker) {
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("k", 2.5f), 2.5f);
    EXPECT_FALSE(prefs->HasKey(key));
    prefs->SetFloat("k", 1.5f);
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("k", 2.5f), 1.5f);
    EXPECT_FLOAT_EQ(prefs->GetFloat(key), 1.5f);

    // The marker is compared with a tolerance, so a value slightly off -FLT_MAX also counts as
    // missing and gives the default 2.5.
    prefs->SetFloat(key, -FLT_MAX * 0.9999999f);  // within the tolerance of the marker
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("k", 2.5f), 2.5f);
}

TEST_F(DevicePrefsTest, BoolsReadOnlyThePerDeviceKey) {
    // Bools are stored as ints and just 1 reads as true. The key exists, so 2 gives false and not
    // the default true.
    prefs->SetInt(key, 2);
    EXPECT_FALSE(DevicePrefs::GetBool("k", true));
    DevicePrefs::SetBool("k", true);
    EXPECT_EQ(prefs->GetInt(key), 1);
    EXPECT_TRUE(DevicePrefs::GetBool("k"));

    prefs->SetInt("b", 1);  // no legacy move for booleans
    EXPECT_FALSE(DevicePrefs::GetBool("b"));
    EXPECT_TRUE(prefs->HasKey("b"));
}

TEST_F(DevicePrefsTest, HasKeyLooksAtBothKeys) {
    EXPECT_FALSE(DevicePrefs::HasKey("k"));
    prefs->SetInt("k", 1);
    EXPECT_TRUE(DevicePrefs::HasKey("k"));
    prefs->DeleteKey("k");
    DevicePrefs::SetString("k", "x");
    EXPECT_TRUE(DevicePrefs::HasKey("k"));
}

}  // namespace
}  // namespace sv
