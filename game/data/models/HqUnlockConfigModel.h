/*
 * Declares the source of unlock rules, read from one asset handle filled in PostConstruct.
 */
#pragma once

#include "game/data/models/IHqUnlockConfigModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The unlock rules of "Data/Config/CD_HqUnlockConfig".
class HqUnlockConfigModel : public IHqUnlockConfigModel, public Injectable {
public:
    UnlockConfig GetRequirements(std::string_view name) override;
    // The reference points into the asset, or to an empty list without one.
    const std::vector<UnlockConfig>& GetAllRequirements() override;

protected:
    void PostConstruct() override;

private:
    Ref<CD_HqUnlockConfig> config_;
};

}  // namespace sv
