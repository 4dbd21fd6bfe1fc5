#pragma once

#include <string>

#include "framework/pool/IPoolable.h"
#include "framework/view/MVCView.h"

namespace sv {

// A pooled view: it registers when it is taken from its pool and unregisters when it goes back.
class MVCPoolableView : public MVCView, public IPoolable {
public:
    MVCPoolableView() { SetAutoRegisterWithContext(false); }

    void OnGetFromPool() override { Initialize(); }
    void OnReturnFromPool() override { RemoveRegistration(); }
    const std::string& PoolKey() const override { return poolKey_; }
    void SetPoolKey(std::string key) override { poolKey_ = std::move(key); }

private:
    std::string poolKey_;
};

}  // namespace sv
