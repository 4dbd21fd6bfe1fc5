/*
 * Places the device in a group of one test, keeping both the drawn number and a tester's forced
 * group in DevicePrefs. Each is read from there on first use and cached in the object, so the
 * group stays the same between runs.
 */
#include "kit/analytics/ABTest.h"

#include <algorithm>
#include <cmath>

#include "kit/core/DevicePrefs.h"
#include "kit/core/KitServices.h"

namespace sv {

ABTest::ABTest(std::string name, float percent, int groupCount)
    : name_(std::move(name)), percent_(percent), groupCount_(groupCount) {}

float ABTest::Draw() {
    const float r = KitServices::random().value();
    return r >= 1.0f ? std::nextafter(1.0f, 0.0f) : std::max(r, 0.0f);
}

float ABTest::RandomNumber() {
    if (randomNumberCache_ < 0.0f) {
        randomNumberCache_ = DevicePrefs::GetFloat("abr_" + name_, -1.0f);
        if (randomNumberCache_ < 0.0f) {
            randomNumberCache_ = Draw();
            DevicePrefs::SetFloat("abr_" + name_, randomNumberCache_);
        }
    }
    return randomNumberCache_;
}

int ABTest::CustomGroupID() {
    // -2 marks the cache as unread, while -1 is a known "none".
    if (customGroupID_ <= -2) {
        customGroupID_ = DevicePrefs::GetInt("abcustom_" + name_, -1);
    }
    return customGroupID_;
}

void ABTest::SetCustomGroupID(int value) {
    if (value > groupCount_) {
        return;
    }
    customGroupID_ = value;
    DevicePrefs::SetInt("abcustom_" + name_, value);
    KitServices::prefs().Save();
}

int ABTest::GroupFor(float r, float percent, int groupCount) {
    if (!(r < percent)) {
        return 0;
    }
    // With r 0.3, percent 0.5 and 2 groups, 1.2 rounds up to group 2. The max matters for r = 0,
    // which would otherwise give 0, the group for devices outside the test.
    const float scaled = r / percent * static_cast<float>(groupCount);
    return std::max(1, static_cast<int>(std::ceil(scaled)));
}

int ABTest::GroupID() {
    const int custom = CustomGroupID();
    if (custom >= 0) {
        return custom;
    }
    return GroupFor(RandomNumber(), percent_, groupCount_);
}

bool ABTest::IsInTest() {
    return RandomNumber() < percent_;
}

}  // namespace sv
