#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/IPublisherAnalyticsSdk.h"

namespace sv {

// The game's one door to the publisher's analytics SDK: it turns the game's values into the
// SDK's records and keeps nothing.
class TarnAnalyticsWrapper {
public:
    using Pairs = std::optional<std::vector<std::pair<std::string, int>>>;

    // What a rewarded video granted; lists stay absent until the creator fills them.
    struct RewardContainer {
        Pairs itemsReceived;
        Pairs currenciesReceived;
    };
    // What a store purchase granted.
    struct InAppPurchasedReceivedItemContainer {
        Pairs itemsReceived;
        Pairs currenciesReceived;
    };

    static void ErrorEvent(AnalyticsErrorType type, const std::string& message);
    // Level = level, score 0, XP = xp.
    static void SetUserStats(int level, int xp);
    // One cohort report per built-in remote key.
    static void AbCohort();
    static std::vector<std::pair<std::string, std::string>> CohortPairs();

    static void LevelStart(int levelId, const std::string& missionType,
                           const std::string& missionName);
    static void LevelStep(int levelId, int attempt, const std::string& missionType,
                          const std::string& missionName);
    static void LevelComplete(int level, int attempt, const std::string& missionType,
                              const std::string& missionName);
    static void LevelFail(int levelId, int attempt, const std::string& missionType,
                          const std::string& missionName);
    // `transactionType` is not sent.
    static void EconomyEvent(const AnalyticsProduct& productsReceived,
                             const AnalyticsProduct& productsSpent, const std::string& placement,
                             const std::string& transactionName,
                             const std::string& transactionType);
    static void LevelUp(const std::string& levelUpName, const std::string& product,
                        const std::string& type, int amount);
    // Reported at the placement of the last rewarded request.
    static void RewardVideoCollect(const std::string& rewarded, int level,
                                   const RewardContainer& rewardContainer);
    static void FeatureUnlocked(const std::string& featureName, const std::string& featureType);
    static void ShopEntered();
    static void ProductViewed(const std::string& id, const std::string& name);
};

}  // namespace sv
