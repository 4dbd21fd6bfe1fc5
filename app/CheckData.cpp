/*
 * Runs the checks of the data pack one after another, gathers their fault lines in one list and
 * turns that list into printed text and an exit code. The assets root is set before the first
 * load, so that the loads after it can read from the given folder.
 */
#include "app/CheckData.h"

#include <ostream>

#include "game/data/config/ConfigProblems.h"
#include "game/data/config/DataPackCheck.h"
#include "game/entities/templates/DataPack.h"
#include "game/meta/chests/TimedChestDataCheck.h"
#include "game/meta/equipment/EquipmentDataCheck.h"
#include "game/ui/worldmap/CD_WorldMapConfig.h"
#include "game/ui/worldmap/WorldMapScene.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace sv {

int RunDataCheck(const std::optional<std::filesystem::path>& folder, std::ostream& out) {
    if (folder) {
        std::error_code error;
        if (!std::filesystem::is_directory(*folder, error)) {
            out << folder->string() << ": (root): no such folder\n";
            return 1;
        }
        Resources::SetAssetsRoot(*folder);
    }
    // The faults are the output; the error log would only repeat them.
    Debug::SetConsoleEnabled(false);
    std::vector<std::string> problems = RegisterDataPack();
    // An initializer list holds const elements, so `more` is a copy, and it is the copy that lets
    // its lines be moved out.
    for (std::vector<std::string> more : {CheckDataPack(), CheckEquipmentData(), CheckChestData()}) {
        for (std::string& line : more) {
            problems.push_back(std::move(line));
        }
    }
    {
        // The lobby planet's configuration, checked against the planet files.
        ConfigProblems::Collector collector;
        WorldMapScene::RegisterAssets();
        Resources::LoadObject(CD_WorldMapConfig::kPath);
        // The lines are copied while the collector still lives; the block ends it before the
        // console comes back.
        problems.insert(problems.end(), collector.lines().begin(), collector.lines().end());
    }
    Debug::SetConsoleEnabled(true);
    for (const std::string& line : problems) {
        out << line << '\n';
    }
    if (problems.empty()) {
        out << "data ok\n";
    }
    return problems.empty() ? 0 : 1;
}

}  // namespace sv
