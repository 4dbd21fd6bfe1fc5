#pragma once

#include <vector>

#include "game/data/config/AssetRef.h"
#include "game/data/config/ConfigProblems.h"
#include "game/data/enums/SoundType.h"
#include "platform/engine/Object.h"
#include "platform/engine/audio/AudioClipAsset.h"

namespace sv {

struct StAcPair {
    SoundType Key = SoundType::NONE;
    AssetRef<AudioClipAsset> Value;

    template <class V>
    void Visit(V& v) {
        v("Key", Key);
        v("Value", Value);
    }
};

class CD_SoundList : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_SoundList";

    std::vector<StAcPair> soundList;

    bool Contains(SoundType key) const { return Find(key) != nullptr; }
    // The clip of the first row with the key; the key must be present (ask Contains).
    AudioClipAsset* Get(SoundType key) const;

    template <class V>
    void Visit(V& v) {
        v("soundList", soundList);
    }
    // A later row of a key already listed is reported; the game plays the first.
    void Validate(FileProblems& problems) const;

private:
    const StAcPair* Find(SoundType key) const;
};

}  // namespace sv
