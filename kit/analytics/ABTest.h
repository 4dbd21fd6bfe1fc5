#pragma once

#include <string>

namespace sv {

// One A/B test of the settings. The device draws its number once (kept at "abr_" + name);
// inside the test (r < Percent) its group is max(1, ceil(r / Percent * GroupCount)), outside
// it is 0. A tester's forced group ("abcustom_" + name) wins over the drawn one.
class ABTest {
public:
    ABTest(std::string name, float percent, int groupCount);

    const std::string& Name() const { return name_; }
    float Percent() const { return percent_; }
    int GroupCount() const { return groupCount_; }

    // In [0, 1); drawn and stored on first use.
    float RandomNumber();
    // -1: none. A value above GroupCount is ignored; a set value is flushed to disk at once.
    int CustomGroupID();
    void SetCustomGroupID(int value);
    int GroupID();
    bool IsInTest();

    static int GroupFor(float r, float percent, int groupCount);
    // A draw in [0, 1): the stream's [0, 1] with 1 folded just below it.
    static float Draw();

private:
    std::string name_;
    float percent_;
    int groupCount_;
    float randomNumberCache_ = -1.0f;
    int customGroupID_ = -2;
};

}  // namespace sv
