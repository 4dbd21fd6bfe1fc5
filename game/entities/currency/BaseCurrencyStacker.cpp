/*
 * Turns wallet events into tag traffic. An add event stores the source pose and raises a request;
 * once the tag has been received, DeliverToAligner reads that stored pose to choose between a
 * glide and instant placement. BindCurrencyVo has to run before InitStacker, which does nothing
 * without a wallet, and ResetStacker or OnDestroy ends the listening.
 */
#include "game/entities/currency/BaseCurrencyStacker.h"

#include <utility>

#include "game/entities/currency/BaseCurrencyAligner.h"
#include "game/entities/currency/StackableCurrency.h"

namespace sv {

void BaseCurrencyStacker::BindCurrencyVo(std::shared_ptr<CurrencyVo> wallet) {
    _currencyVo = std::move(wallet);
    if (_currencyVo) {
        // A wallet bound by several stackers in turn names the last one.
        _currencyVo->baseCurrencyStackerRef = Ref<Behaviour>(this);
    }
}

void BaseCurrencyStacker::InitStacker() {
    if (!_currencyVo) {
        return;
    }
    // The handlers capture this, so the connections must be cut before the stacker goes; OnDestroy
    // does that through ResetStacker.
    addConnection_ = _currencyVo->OnCurrencyAdd.Connect(
        [this](CurrencyVo&, CurrencyType type, const TransformVo& source, CurrencySource) {
            OnCurrencyAdd(type, source);
        });
    // Asked once per InitStacker, so a later change of the answer has no effect until the next
    // one.
    if (drawsSpends()) {
        spendConnection_ = _currencyVo->OnCurrencySpend.Connect(
            [this](CurrencyVo&, CurrencyType type, CurrencySource) { OnCurrencySpend(type); });
    }
}

void BaseCurrencyStacker::ResetStacker() {
    addConnection_.Disconnect();
    spendConnection_.Disconnect();
}

std::optional<TransformVo> BaseCurrencyStacker::NextVisualItemPose(CurrencyType type) const {
    const GameObject* source = GetNextCurrencySource(type);
    if (source == nullptr) {
        return std::nullopt;
    }
    return TransformVo(*source->transform(), true);
}

void BaseCurrencyStacker::OnDestroy() {
    ResetStacker();
    // Clears the mark only if it is still this stacker's, because another may have been bound to
    // the same wallet since.
    if (_currencyVo && _currencyVo->baseCurrencyStackerRef.get() == this) {
        _currencyVo->baseCurrencyStackerRef = Ref<Behaviour>();
    }
}

void BaseCurrencyStacker::OnCurrencyAdd(CurrencyType type, const TransformVo& source) {
    RequestTag(type, source);
}

void BaseCurrencyStacker::RequestTag(CurrencyType type, const TransformVo& source) {
    // Stored before the raise, because the answer arrives during it and needs this pose.
    _lastAddedCurrencySource = source;
    RequestNewCurrencyVis.Raise(*this, type);
}

void BaseCurrencyStacker::HandBack(StackableCurrency& tag) { RemoveCurrencyVis.Raise(*this, tag.gameObject()); }

void BaseCurrencyStacker::PlaceAtSource(StackableCurrency& tag) const {
    tag.transform()->SetPositionAndRotation(_lastAddedCurrencySource.position,
                                            _lastAddedCurrencySource.rotation);
}

std::int32_t BaseCurrencyStacker::CountOf(CurrencyType type) const {
    return _currencyVo ? _currencyVo->GetCurrency(type) : 0;
}

void BaseCurrencyStacker::DeliverToAligner(BaseCurrencyAligner* aligner, StackableCurrency& tag) {
    if (aligner == nullptr) {
        HandBack(tag);
        return;
    }
    if (_lastAddedCurrencySource.isValid) {
        PlaceAtSource(tag);
        aligner->AddCurrencyWithAnim(tag);
    } else {
        aligner->AddCurrencyInstant(tag);
    }
}

void BaseCurrencyStacker::HandBackAll(BaseCurrencyAligner* aligner) {
    if (aligner == nullptr) {
        return;
    }
    const auto held = aligner->GetAll();
    if (held.empty()) {
        return;
    }
    for (StackableCurrency* tag : held) {
        HandBack(*tag);
    }
    // Cleared last: the tags to hand back are read from the aligner, and clearing it first would
    // lose them.
    aligner->Clear();
}

}  // namespace sv
