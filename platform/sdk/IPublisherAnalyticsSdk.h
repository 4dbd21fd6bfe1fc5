#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sv {

// The publisher analytics SDK's records, as far as the game fills them.
struct AnalyticsCurrency {
    std::string name;
    std::string type;
    int amount = 0;
};

struct AnalyticsItem {
    std::string name;
    std::string type;
    int amount = 0;
};

struct AnalyticsRealCurrency {
    std::string currencyCode;
    float amount = 0.0f;
};

// What a transaction spent or received; any part may be empty.
struct AnalyticsProduct {
    std::optional<AnalyticsRealCurrency> realCurrency;
    std::vector<AnalyticsCurrency> virtualCurrencies;
    std::vector<AnalyticsItem> items;
};

struct AnalyticsReward {
    std::string name;
    AnalyticsProduct product;
};

enum class AnalyticsErrorType { Undefined, Debug, Info, Warning, Error, Critical };

struct MissionEvent {
    std::string missionType;
    std::string missionName;
    std::string missionId;
    std::optional<int> attempt;
    bool isGameplay = true;
};

struct EconomyEvent {
    std::string transactionName;
    AnalyticsProduct spent;
    AnalyticsProduct received;
    std::string placement;
};

struct RewardVideoEvent {
    std::string placement;
    AnalyticsReward reward;
    std::optional<int> level;
};

struct PowerUpEvent {
    std::string missionId;
    std::string missionType;
    std::string powerUpName;
    int missionAttempt = 0;
};

struct SkillUpgradedEvent {
    std::string skillId;
    std::string skillName;
    int currentLevel = 0;
    int newLevel = 0;
};

// The publisher's analytics SDK. The game itself sends no purchase, power-up or achievement.
class IPublisherAnalyticsSdk {
public:
    virtual ~IPublisherAnalyticsSdk() = default;

    virtual void MissionStarted(const MissionEvent& event) = 0;
    virtual void MissionStep(const MissionEvent& event) = 0;
    virtual void MissionCompleted(const MissionEvent& event) = 0;
    virtual void MissionFailed(const MissionEvent& event) = 0;
    virtual void Economy(const EconomyEvent& event) = 0;
    virtual void RewardVideoCollected(const RewardVideoEvent& event) = 0;
    virtual void LevelUp(const std::string& name, const AnalyticsReward& reward) = 0;
    virtual void FeatureUnlocked(const std::string& featureName,
                                 const std::string& featureType) = 0;
    virtual void ShopEntered(const std::string& shopName, const std::string& shopId,
                             const std::string& shopType) = 0;
    virtual void ProductViewed(const std::string& productId, const std::string& productName) = 0;
    virtual void Error(AnalyticsErrorType type, const std::string& message) = 0;
    virtual void AbCohort(const std::string& experimentName, const std::string& cohort) = 0;
    virtual void SkillUpgraded(const SkillUpgradedEvent& event) = 0;
    virtual void PowerUp(const PowerUpEvent& event) = 0;
    virtual void Achievement() = 0;
    // A store purchase: the price as a real currency in `spent`, the grant in `received`.
    virtual void InAppPurchase(const EconomyEvent& event) = 0;

    // The player's stats, kept by the SDK and sent with its events.
    virtual void SetPlayerLevel(int level) = 0;
    virtual void SetPlayerScore(int score) = 0;
    virtual void SetPlayerXp(int xp) = 0;
    virtual int playerLevel() const = 0;
    virtual int playerScore() const = 0;
    virtual int playerXp() const = 0;
};

}  // namespace sv
