#pragma once

#include <string>

#include "game/data/models/ISaveLoad.h"

namespace sv {

// The placement names of buildings whose unlock was already shown.
class IBuildingUnlockHistoryModel : public ISaveLoad {
public:
    virtual bool HasUnlockedBuilding(const std::string& name) const = 0;
    // Stored at the next save point.
    virtual void SetBuildingUnlocked(const std::string& name) = 0;
    // Forgets every name; the argument is not used.
    virtual void ResetBuildingUnlocked(const std::string& name) = 0;
};

}  // namespace sv
