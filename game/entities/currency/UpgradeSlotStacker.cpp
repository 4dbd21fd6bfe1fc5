/*
 * Sends paid-in tags to the aligner that last reported itself enabled and hands each tag back
 * after a fixed delay. Event tokens are matched to aligners by index, so the aligner list must not
 * change between listening and stopping. CollectAligners therefore stops listening before it
 * rebuilds the list and starts again afterwards.
 */
#include "game/entities/currency/UpgradeSlotStacker.h"

#include "game/entities/currency/BaseCurrencyAligner.h"
#include "game/entities/currency/StackableCurrency.h"
#include "platform/engine/Debug.h"
#include "platform/tween/Tweens.h"

namespace sv {

void UpgradeSlotStacker::CollectAligners() {
    const bool listening = isActiveAndEnabled();
    if (listening) {
        StopListeningToAligners();
    }
    _baseCurrencyAligners.clear();
    for (BaseCurrencyAligner* aligner : GetComponentsInChildren<BaseCurrencyAligner>(true)) {
        _baseCurrencyAligners.emplace_back(aligner);
    }
    if (listening) {
        ListenToAligners();
    }
}

void UpgradeSlotStacker::OnEnable() { ListenToAligners(); }

void UpgradeSlotStacker::OnDisable() { StopListeningToAligners(); }

void UpgradeSlotStacker::ListenToAligners() {
    alignerTokens_.clear();
    for (const Ref<BaseCurrencyAligner>& aligner : _baseCurrencyAligners) {
        // A null aligner still gets an entry, token 0, which keeps both lists in step.
        alignerTokens_.push_back(
            aligner ? aligner->OnAlignerEnabled.Add([this](BaseCurrencyAligner& a) { OnSubAlignerEnabled(a); }) : 0);
    }
    // The first aligner is current until another raises its event; an empty list leaves none, and
    // arriving tags are then handed back at once.
    _currentEnabledAligner = _baseCurrencyAligners.empty() ? Ref<BaseCurrencyAligner>() : _baseCurrencyAligners.front();
}

void UpgradeSlotStacker::StopListeningToAligners() {
    for (std::size_t i = 0; i < alignerTokens_.size() && i < _baseCurrencyAligners.size(); ++i) {
        if (_baseCurrencyAligners[i]) {
            _baseCurrencyAligners[i]->OnAlignerEnabled.Remove(alignerTokens_[i]);
        }
    }
    alignerTokens_.clear();
}

void UpgradeSlotStacker::OnSubAlignerEnabled(BaseCurrencyAligner& aligner) { _currentEnabledAligner = &aligner; }

void UpgradeSlotStacker::OnCurrencyVisualReceived(StackableCurrency& tag) {
    if (!_lastAddedCurrencySource.isValid || !_currentEnabledAligner) {
        HandBack(tag);
        return;
    }
    // The tag has to stand at its source before the aligner starts its tweens, which run from
    // wherever it is.
    PlaceAtSource(tag);
    _currentEnabledAligner->AddCurrencyWithAnim(tag);
    const Ref<UpgradeSlotStacker> self(this);
    const Ref<StackableCurrency> landed(&tag);
    // The 0.2 s delay matches the aligner's pull time. Both Refs are tested afterwards because
    // either object may be gone by then.
    Tweens::DelayedCall(
        kLandSeconds,
        [self, landed] {
            if (self && landed) {
                // Takes the tag off the slot first, so it is not handed back as a child of the
                // aligner.
                landed->transform()->SetParent(self->transform(), true);
                self->HandBack(*landed);
            }
        },
        true);
}

GameObject* UpgradeSlotStacker::GetNextCurrencySource(CurrencyType /*type*/) const {
    Debug::LogError("UpgradeSlotStacker.GetNextCurrencySource is not supported: a slot is never a source");
    return nullptr;
}

}  // namespace sv
