#pragma once

#include <memory>

namespace sv::bench {

// The yardstick of the behaviour updates: a plain virtual call over heap objects of a
// behaviour's size, with no engine around it. The objects are made in another file, so that
// the compiler cannot see their type at the call and must really make the call.
class RawTicker {
public:
    virtual ~RawTicker() = default;
    virtual void Update() = 0;
};

std::unique_ptr<RawTicker> MakeRawTicker();

}  // namespace sv::bench
