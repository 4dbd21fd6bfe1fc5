/*
 * Turns the authored rows into the public List, and checks those rows for repeated keys and
 * negative counts.
 */
#include "game/data/config/RD_PoolHelper.h"

#include "game/data/config/DuplicateKeys.h"

namespace sv {

void RD_PoolHelper::AfterLoad() {
    // Cleared first, so a second load does not append the rows twice.
    List.clear();
    List.reserve(rows_.size());
    for (const Row& row : rows_) {
        List.push_back(PoolHelperVo{row.Key, row.Count, row.Prefab.asset});
    }
}

void RD_PoolHelper::Validate(FileProblems& problems) const {
    ReportDuplicateKeys(
        rows_, "List", "Key", [](const Row& row) { return row.Key; }, problems);
    // Zero passes; only negative counts are warned about.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].Count < 0) {
            problems.Warn("List[" + std::to_string(i) + "].Count", "a count is 0 or more");
        }
    }
}

}  // namespace sv
