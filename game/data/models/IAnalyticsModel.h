#pragma once

#include <string>

#include "game/data/models/ISaveLoad.h"

namespace sv {

// Once-only analytics markers of the current level, saved with it, so that a reloaded level
// does not report a building used or upgraded a second time; Clear forgets them.
class IAnalyticsModel : public ISaveLoad {
public:
    virtual bool HasInteractedBefore(const std::string& id) const = 0;
    virtual void SetInteracted(const std::string& id) = 0;
    virtual bool HasUpdatedBefore(const std::string& id) const = 0;
    virtual void SetUpdated(const std::string& id) = 0;
};

}  // namespace sv
