#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/frontends/InAppPurchasedReceivedItemContainer.h"
#include "game/services/frontends/RewardContainer.h"
#include "platform/sdk/IPublisherAnalyticsSdk.h"
#include "platform/sdk/StoreProduct.h"

namespace sv {

// The game's one door to the publisher's analytics SDK: it turns the game's values into the
// SDK's records and keeps nothing.
class TarnAnalyticsWrapper {
public:
    // The SDK starts itself and keeps its own heartbeat: both do nothing.
    static void Init();
    static void HeartBeat();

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
    // Mission id = level, type "Level", attempt deathCount + 1.
    static void PowerUp(const std::string& powerUp, int level, int deathCount);
    static void Achievement();
    // The price as a real currency spent, the container's grant received, at "General".
    static void InAppPurchase(const std::string& name, const StoreProduct& storeProduct,
                              const InAppPurchasedReceivedItemContainer& container);
};

}  // namespace sv
