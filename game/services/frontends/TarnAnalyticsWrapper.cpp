/*
 * Translates game values into the publisher SDK's record types and passes them to
 * Sdk::analytics(). The level methods share Mission, and the two grant reports share Granted,
 * which turns optional pair lists into one product. No state is kept here, but RewardVideoCollect
 * takes its placement from AdManager, so that report depends on what AdManager holds when it is
 * made. CohortPairs lists the built-in settings as text and AbCohort sends them pair by pair.
 */
#include "game/services/frontends/TarnAnalyticsWrapper.h"

#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/RemoteConfigVars.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/Sdk.h"

namespace sv {
namespace {

// Builds the record behind the four level reports. The numeric id becomes text, and an absent
// attempt marks a report without one, as LevelStart sends it; the last field is true for each of
// them.
MissionEvent Mission(int id, std::optional<int> attempt, const std::string& type,
                     const std::string& name) {
    return MissionEvent{type, name, std::to_string(id), attempt, true};
}

// Joins the values with commas and no spaces: 5, 3, 10, 15, 50 becomes "5,3,10,15,50", and an
// empty list gives an empty string.
std::string ListText(const auto& values) {
    std::string text;
    for (const int v : values) {
        // The text is empty only before the first value, since to_string gives at least one digit,
        // so no comma leads the list.
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(v);
    }
    return text;
}

// The granted pairs as one product: currencies of type "Soft", items without a type; an absent
// list adds nothing.
AnalyticsProduct Granted(const RewardContainer::Pairs& currencies,
                         const RewardContainer::Pairs& items) {
    AnalyticsProduct product;
    if (currencies) {
        // Pairs go over one for one: a name listed twice stays two entries, and a zero amount is
        // kept.
        for (const auto& [name, amount] : *currencies) {
            product.virtualCurrencies.push_back({name, "Soft", amount});
        }
    }
    if (items) {
        for (const auto& [name, amount] : *items) {
            product.items.push_back({name, "", amount});
        }
    }
    return product;
}

}  // namespace

void TarnAnalyticsWrapper::Init() {}

void TarnAnalyticsWrapper::HeartBeat() {}

void TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType type, const std::string& message) {
    Sdk::analytics().Error(type, message);
}

void TarnAnalyticsWrapper::SetUserStats(int level, int xp) {
    IPublisherAnalyticsSdk& sdk = Sdk::analytics();
    sdk.SetPlayerLevel(level);
    sdk.SetPlayerScore(0);
    sdk.SetPlayerXp(xp);
    Debug::LogWarning("LOG: Set User Stats " + std::to_string(level) + " , " + std::to_string(xp));
}

// The keys are written out by hand, so a setting added to RemoteConfigVars is reported only once
// it is listed here too. Numbers go as decimal text, for example 30 as "30".
std::vector<std::pair<std::string, std::string>> TarnAnalyticsWrapper::CohortPairs() {
    using R = RemoteConfigVars;
    return {
        {"ads_banner_min_level", std::to_string(R::ads_banner_min_level)},
        {"ads_int_min_level", std::to_string(R::ads_int_min_level)},
        {"ads_interopen_cooldown_inters", std::to_string(R::ads_interopen_cooldown_inters)},
        {"ads_int_cooldown_int", std::to_string(R::ads_int_cooldown_int)},
        {"ads_interopen_app_resume", std::to_string(R::ads_interopen_app_resume)},
        {"ads_interopen_cooldown", std::to_string(R::ads_interopen_cooldown)},
        {"ads_interopen_delay", std::to_string(R::ads_interopen_delay)},
        {"ads_rv_cooldown_inters", std::to_string(R::ads_rv_cooldown_inters)},
        {"feature_no_internet", std::to_string(R::feature_no_internet)},
        {"test_options_title", R::test_options_title},
        {"rateus_show", ListText(R::rateus_show)},
    };
}

// Each key's cohort is the value this build runs with.
void TarnAnalyticsWrapper::AbCohort() {
    for (const auto& [key, value] : CohortPairs()) {
        Sdk::analytics().AbCohort(key, value);
        Debug::LogWarning("AB Cohort " + key + ", " + value);
    }
}

void TarnAnalyticsWrapper::LevelStart(int levelId, const std::string& missionType,
                                      const std::string& missionName) {
    Sdk::analytics().MissionStarted(Mission(levelId, std::nullopt, missionType, missionName));
}

void TarnAnalyticsWrapper::LevelStep(int levelId, int attempt, const std::string& missionType,
                                     const std::string& missionName) {
    Sdk::analytics().MissionStep(Mission(levelId, attempt, missionType, missionName));
}

void TarnAnalyticsWrapper::LevelComplete(int level, int attempt, const std::string& missionType,
                                         const std::string& missionName) {
    Sdk::analytics().MissionCompleted(Mission(level, attempt, missionType, missionName));
}

void TarnAnalyticsWrapper::LevelFail(int levelId, int attempt, const std::string& missionType,
                                     const std::string& missionName) {
    Sdk::analytics().MissionFailed(Mission(levelId, attempt, missionType, missionName));
}

void TarnAnalyticsWrapper::EconomyEvent(const AnalyticsProduct& productsReceived,
                                        const AnalyticsProduct& productsSpent,
                                        const std::string& placement,
                                        const std::string& transactionName,
                                        const std::string& /*transactionType*/) {
    // The record takes the spent product before the received one, the reverse of this method's
    // parameters. Both have the same type, so a swap would compile unnoticed. The sv:: is needed
    // because inside this class the bare name EconomyEvent finds the method, not the record.
    Sdk::analytics().Economy(
        sv::EconomyEvent{transactionName, productsSpent, productsReceived, placement});
}

void TarnAnalyticsWrapper::LevelUp(const std::string& levelUpName, const std::string& product,
                                   const std::string& type, int amount) {
    // The product name is used twice: it heads the reward and also names the single item put into
    // it, which carries the type and amount.
    AnalyticsReward reward{product, {}};
    reward.product.items.push_back({product, type, amount});
    Sdk::analytics().LevelUp(levelUpName, reward);
}

void TarnAnalyticsWrapper::RewardVideoCollect(const std::string& rewarded, int level,
                                              const RewardContainer& rewardContainer) {
    AnalyticsReward reward{
        rewarded, Granted(rewardContainer.currenciesReceived, rewardContainer.itemsReceived)};
    // The placement is read now and not passed in, so report the collected reward before another
    // rewarded request replaces it.
    Sdk::analytics().RewardVideoCollected(
        RewardVideoEvent{AdManager::lastRewardedPlacement(), std::move(reward), level});
}

void TarnAnalyticsWrapper::FeatureUnlocked(const std::string& featureName,
                                           const std::string& featureType) {
    Sdk::analytics().FeatureUnlocked(featureName, featureType);
}

void TarnAnalyticsWrapper::ShopEntered() {
    Sdk::analytics().ShopEntered("Shop", "Shop_1", "Items");
}

void TarnAnalyticsWrapper::ProductViewed(const std::string& id, const std::string& name) {
    Sdk::analytics().ProductViewed(id, name);
}

void TarnAnalyticsWrapper::PowerUp(const std::string& powerUp, int level, int deathCount) {
    // Deaths count from zero and attempts from one: no deaths at level 7 gives mission "7" with
    // attempt 1, two deaths give attempt 3.
    Sdk::analytics().PowerUp(PowerUpEvent{std::to_string(level), "Level", powerUp, deathCount + 1});
}

void TarnAnalyticsWrapper::Achievement() {
    Sdk::analytics().Achievement();
}

void TarnAnalyticsWrapper::InAppPurchase(const std::string& name, const StoreProduct& storeProduct,
                                         const InAppPurchasedReceivedItemContainer& container) {
    AnalyticsProduct price;
    // A float keeps about seven significant digits, so ordinary prices keep their cents while
    // 1234567.89 is sent as 1234567.875.
    price.realCurrency =
        AnalyticsRealCurrency{storeProduct.currencyCode, static_cast<float>(storeProduct.price)};
    Sdk::analytics().InAppPurchase(sv::EconomyEvent{
        name, std::move(price), Granted(container.currenciesReceived, container.itemsReceived),
        "General"});
}

}  // namespace sv
