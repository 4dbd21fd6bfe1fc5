#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/view/MVCView.h"
#include "game/data/enums/SoundType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

class AudioClipAsset;
class AudioSource;

// The scene's sound player: a fixed ring of audio sources, each request taking the next one,
// so a new sound cuts off the oldest once all of them play. Which event plays which sound is
// its mediator's. It lives and dies with its scene.
class SoundManagerView : public MVCView {
public:
    using ClipMap = std::unordered_map<SoundType, Ref<AudioClipAsset>>;
    static constexpr int kDefaultAudioSourceCount = 64;

    SoundManagerView() = default;
    // A copy keeps the settings and builds its own ring.
    SoundManagerView(const SoundManagerView& other)
        : MVCView(other),
          audioSourceCount(other.audioSourceCount),
          pfAudioSource(other.pfAudioSource) {}

    int audioSourceCount = kDefaultAudioSourceCount;
    // The source the ring is made of; a plain source when none is set.
    Ref<AudioSource> pfAudioSource;

    // Keeps the clips and builds the ring, once.
    void Init(const ClipMap& clips);
    AudioSource* GetNextAudioSource();
    // Heard the same everywhere.
    void PlayClipSpatial(SoundType type, float pitch, float volume);
    // Placed at a point of the battlefield.
    void PlayClipAt(const Vector3& point, SoundType type, float pitch, float volume);

    const std::vector<Ref<AudioSource>>& audioSources() const { return audioSources_; }

    void Awake() override;

private:
    // The next source with the type's clip, or null (logged once per type) when the list has
    // no clip for it.
    AudioSource* SourceFor(SoundType type);
    void BuildRing();

    std::vector<Ref<AudioSource>> audioSources_;
    int _nextAudioSourceIndex = 0;
    ClipMap _clips;
    std::unordered_set<SoundType> reportedMissing_;
};

}  // namespace sv
