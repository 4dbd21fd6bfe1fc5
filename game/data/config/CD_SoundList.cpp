/*
 * Finds the clip for a sound type by scanning the rows from the top, so the first match counts.
 * Find gives null on a miss; Get throws and names the missing key.
 */
#include "game/data/config/CD_SoundList.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/config/DuplicateKeys.h"

namespace sv {

const StAcPair* CD_SoundList::Find(SoundType key) const {
    const auto it = std::find_if(soundList.begin(), soundList.end(),
                                 [key](const StAcPair& pair) { return pair.Key == key; });
    return it == soundList.end() ? nullptr : &*it;
}

AudioClipAsset* CD_SoundList::Get(SoundType key) const {
    const StAcPair* pair = Find(key);
    if (pair == nullptr) {
        throw std::out_of_range("CD_SoundList: no clip for " + Enum<SoundType>::ToString(key));
    }
    // Hands out a plain pointer; the row keeps its own reference to the clip.
    return pair->Value.get();
}

void CD_SoundList::Validate(FileProblems& problems) const {
    ReportDuplicateKeys(
        soundList, "soundList", "Key", [](const StAcPair& row) { return row.Key; }, problems);
}

}  // namespace sv
