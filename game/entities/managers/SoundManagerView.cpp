/*
 * Plays clips through a ring of audio sources that is built once and then reused. Both play
 * methods ask for a source by sound type, which looks up the clip, moves the ring on and sets the
 * clip. They then set blend, volume and pitch before starting it. Init must come first, since
 * without clips a request ends in a logged error.
 */
#include "game/entities/managers/SoundManagerView.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/audio/AudioClipAsset.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

constexpr float kFlat = 0.0f;
constexpr float kPlaced = 1.0f;

}  // namespace

void SoundManagerView::Awake() {
    MVCView::Awake();
    // Detaches sources that already exist, keeping their world position; a ring built by a later
    // Init stays under this view.
    for (const Ref<AudioSource>& source : audioSources_) {
        if (AudioSource* s = source.get()) {
            s->transform()->SetParent(nullptr, true);
        }
    }
}

void SoundManagerView::Init(const ClipMap& clips) {
    _clips = clips;
    // A second Init swaps the clips but keeps the sources.
    if (audioSources_.empty()) {
        BuildRing();
    }
}

void SoundManagerView::BuildRing() {
    // A negative count would turn into a huge size in the cast; clamped to 0, it gives an empty
    // ring and requests play nothing.
    audioSources_.reserve(static_cast<std::size_t>(std::max(audioSourceCount, 0)));
    const AudioSource* prefab = pfAudioSource.get();
    for (int i = 0; i < audioSourceCount; ++i) {
        AudioSource* source = nullptr;
        if (prefab != nullptr) {
            GameObject* copy = Object::Instantiate(prefab->gameObject(), transform());
            source = copy->GetComponent<AudioSource>();
        } else {
            source = GameObject::Create("AudioSource_" + std::to_string(i), transform())
                         ->AddComponent<AudioSource>();
        }
        source->playOnAwake = false;
        audioSources_.emplace_back(source);
    }
}

AudioSource* SoundManagerView::GetNextAudioSource() {
    if (audioSources_.empty()) {
        return nullptr;
    }
    AudioSource* source = audioSources_[static_cast<std::size_t>(_nextAudioSourceIndex)].get();
    // Wraps at the end of the ring: with 64 sources, index 63 is followed by 0.
    _nextAudioSourceIndex = (_nextAudioSourceIndex + 1) % static_cast<int>(audioSources_.size());
    return source;
}

AudioSource* SoundManagerView::SourceFor(SoundType type) {
    const auto found = _clips.find(type);
    const AudioClipAsset* asset = found != _clips.end() ? found->second.get() : nullptr;
    // Checked before a source is taken, so a missing clip neither uses up a turn nor cuts off a
    // playing sound.
    if (asset == nullptr || asset->clip == nullptr) {
        if (reportedMissing_.insert(type).second) {
            Debug::LogError("SoundManagerView: the sound list has no clip for " +
                            Enum<SoundType>::ToString(type));
        }
        return nullptr;
    }
    AudioSource* source = GetNextAudioSource();
    if (source != nullptr) {
        source->SetClip(asset->clip);
    }
    return source;
}

void SoundManagerView::PlayClipSpatial(SoundType type, float pitch, float volume) {
    if (AudioSource* source = SourceFor(type)) {
        // The source may still carry the settings of its last sound, placed or flat, so blend,
        // volume and pitch are all set again.
        source->spatialBlend = kFlat;
        source->volume = volume;
        source->pitch = pitch;
        source->Play();
    }
}

void SoundManagerView::PlayClipAt(const Vector3& point, SoundType type, float pitch, float volume) {
    if (AudioSource* source = SourceFor(type)) {
        source->spatialBlend = kPlaced;
        source->volume = volume;
        // Moved before Play, so the sound does not start at the source's previous place.
        source->transform()->SetPosition(point);
        source->pitch = pitch;
        source->Play();
    }
}

}  // namespace sv
