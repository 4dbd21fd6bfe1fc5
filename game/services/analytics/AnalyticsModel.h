#pragma once

#include <string>

#include "game/data/models/IAnalyticsModel.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The analytics markers before the analytics reports exist: nothing was reported, so nothing
// is remembered, and a save point writes nothing for it.
class AnalyticsModel : public IAnalyticsModel, public Injectable {
public:
    bool HasInteractedBefore(const std::string& /*id*/) const override { return false; }
    void SetInteracted(const std::string& /*id*/) override {}
    bool HasUpdatedBefore(const std::string& /*id*/) const override { return false; }
    void SetUpdated(const std::string& /*id*/) override {}

    bool HasSavedProgress() const override { return false; }
    void Save() override {}
    void Load() override {}
    void Clear() override {}
};

}  // namespace sv
