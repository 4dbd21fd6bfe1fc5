#pragma once

#include <string>

#include "game/data/vo/LevelSetupVo.h"
#include "platform/engine/Object.h"

namespace sv {

// One named level layout, kept at "Data/Config/LevelSetups/<name>".
class CD_LevelSetupConfig : public Object {
public:
    static constexpr const char* kFolder = "Data/Config/LevelSetups";

    // The setup name that levels give as their levelSetupName.
    std::string level;
    LevelSetupVo levelSetup;

    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("levelSetup", levelSetup);
    }
};

}  // namespace sv
