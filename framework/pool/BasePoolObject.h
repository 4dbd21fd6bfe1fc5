#pragma once

#include <string>

#include "framework/pool/IPoolable.h"
#include "platform/engine/Behaviour.h"

namespace sv {

// A pooled object that needs nothing done when it comes and goes.
class BasePoolObject : public Behaviour, public IPoolable {
public:
    void OnGetFromPool() override {}
    void OnReturnFromPool() override {}
    const std::string& PoolKey() const override { return poolKey_; }
    void SetPoolKey(std::string key) override { poolKey_ = std::move(key); }

private:
    std::string poolKey_;
};

}  // namespace sv
