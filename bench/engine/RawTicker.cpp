/*
 * Makes plain virtual tickers padded to the size of a Behaviour that holds one counter.
 */
#include "bench/engine/RawTicker.h"

#include "platform/engine/Behaviour.h"

namespace sv::bench {
namespace {

class SizedTicker : public Behaviour {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

class RawTickerOfBehaviourSize : public RawTicker {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
    // What is left of SizedTicker after the virtual table pointer and ticks.
    char body[sizeof(SizedTicker) - sizeof(void*) - sizeof(int)] = {};
};

}  // namespace

std::unique_ptr<RawTicker> MakeRawTicker() {
    return std::make_unique<RawTickerOfBehaviourSize>();
}

}  // namespace sv::bench
