#pragma once

#include <string_view>

#include "game/data/models/IUnitStackModel.h"
#include "game/data/models/UnitStackMap.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// Saved as (unit id, stack id) pairs, stacks and units in order; rebuilt by LoadUnits once the
// unit model has loaded, so Load itself does nothing.
class UnitStackModel : public IUnitStackModel, public Injectable {
public:
    static constexpr std::string_view kKey = "unit_stack_model";

    Inject<ISaveStore> saveStore{this};

    void AddUnitStack(const std::shared_ptr<UnitVo>& unit, const std::string& stackId) override;
    void RemoveAllUnits() override { stacks_.Clear(); }
    const std::vector<std::shared_ptr<UnitVo>>* GetAllUnitsIn(
        const std::string& stackId) const override {
        return stacks_.Find(stackId);
    }
    UnitStacks& GetAllUnits() override { return stacks_; }
    // With nothing saved the stacks are emptied: records of an earlier level must not stay.
    void LoadUnits(const std::vector<std::shared_ptr<UnitVo>>& allUnits) override;
    std::string FindUnitStack(const UnitVo& unit) const override;
    std::int32_t FindUnitPositionInStack(const UnitVo& unit) const override;

    bool HasSavedProgress() const override { return saveStore->HasKey(kKey); }
    // An empty set of stacks is no save: the key is deleted instead.
    void Save() override;
    void Load() override {}
    void Clear() override;

private:
    std::vector<UnitStackMap> Flattened() const;

    UnitStacks stacks_;
};

}  // namespace sv
