/*
 * Moves currency between wallets and finds the pose it should appear to fly from. The amounts
 * change whether or not a stacker shows the wallet; a missing stacker only replaces the pose with
 * the empty one.
 */
#include "game/data/ext/CurrencyExt.h"

#include "game/data/ext/ICurrencyStacker.h"
#include "game/data/signals/GameplaySignals.h"
#include "platform/engine/Behaviour.h"

namespace sv {

namespace {

constexpr float kExchangeFlightSeconds = 0.2f;

TransformVo NextPoseOr(const ICurrencyStacker* stacker, CurrencyType type) {
    if (stacker == nullptr) {
        return TransformVo::Empty();
    }
    return stacker->NextVisualItemPose(type).value_or(TransformVo::Empty());
}

}  // namespace

const ICurrencyStacker* CurrencyExt::StackerOf(const CurrencyVo& wallet) {
    // Null both for an empty reference and for an object that does not implement ICurrencyStacker.
    return dynamic_cast<const ICurrencyStacker*>(wallet.baseCurrencyStackerRef.get());
}

bool CurrencyExt::VisualTransaction(CurrencyVo& source, CurrencyVo& destination, CurrencyType type,
                                    std::int32_t amount, CurrencySource currencySource) {
    const ICurrencyStacker* sourceStacker = StackerOf(source);
    const bool shown = sourceStacker != nullptr && StackerOf(destination) != nullptr;
    // Read before either wallet changes, because it describes the item that would leave next.
    const TransformVo pose = shown ? NextPoseOr(sourceStacker, type) : TransformVo::Empty();
    destination.AddCurrency(type, amount, pose, currencySource);
    source.SpendCurrency(type, amount, currencySource);
    return shown;
}

void CurrencyExt::ExchangeTransaction(CurrencyVo& wallet, const TransformVo& exchangeDestination,
                                      const TransformVo& exchangeSource, GameplaySignals& signals) {
    CurrencyMoveAnimationArgs move;
    // Taken before the spend below, so that the flight starts from the yellow tag about to leave.
    move.start = NextPoseOr(StackerOf(wallet), CurrencyType::DOG_TAG_YELLOW);
    move.finish = exchangeDestination;
    move.duration = kExchangeFlightSeconds;
    move.currencyType = CurrencyType::DOG_TAG_YELLOW;
    signals.DoCurrencyMoveAnimation.Dispatch(move);
    wallet.SpendCurrency(CurrencyType::DOG_TAG_YELLOW, 1, CurrencySource::EXCHANGE_BUILDING);
    wallet.AddCurrency(CurrencyType::DOG_TAG_GREY, 1, exchangeSource,
                       CurrencySource::EXCHANGE_BUILDING);
}

}  // namespace sv
