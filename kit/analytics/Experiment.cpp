/*
 * Gives an experiment its number from the cache, else from DevicePrefs, else by a draw that is
 * stored, so the device keeps its side across runs; a negative number means none yet.
 */
#include "kit/analytics/Experiment.h"

#include "kit/analytics/ABTest.h"
#include "kit/core/DevicePrefs.h"

namespace sv {

float Experiment::RandomNumber() {
    if (randomNumberCache_ < 0.0f) {
        randomNumberCache_ = DevicePrefs::GetFloat("expr_" + experimentId_, -1.0f);
        if (randomNumberCache_ < 0.0f) {
            randomNumberCache_ = ABTest::Draw();
            DevicePrefs::SetFloat("expr_" + experimentId_, randomNumberCache_);
        }
    }
    return randomNumberCache_;
}

}  // namespace sv
