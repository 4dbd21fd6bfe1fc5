/*
 * Declares an analytics sink that writes to a local file and remembers just three player values.
 * The public events go through private writers that end in Append, the one place where the file is
 * touched.
 */
#pragma once

#include <mutex>
#include <string>

#include "platform/sdk/IPublisherAnalyticsSdk.h"

namespace sv {

// The publisher analytics SDK on this machine: every event becomes one compact JSON line of
// "publisher_analytics.jsonl" in the persistent data folder, named by "event" and stamped with
// the engine frame it was written in ("frame").
class LocalPublisherAnalyticsSdk : public IPublisherAnalyticsSdk {
public:
    static constexpr const char* kFileName = "publisher_analytics.jsonl";

    void MissionStarted(const MissionEvent& event) override;
    void MissionStep(const MissionEvent& event) override;
    void MissionCompleted(const MissionEvent& event) override;
    void MissionFailed(const MissionEvent& event) override;
    void Economy(const EconomyEvent& event) override;
    void RewardVideoCollected(const RewardVideoEvent& event) override;
    void LevelUp(const std::string& name, const AnalyticsReward& reward) override;
    void FeatureUnlocked(const std::string& featureName, const std::string& featureType) override;
    void ShopEntered(const std::string& shopName, const std::string& shopId,
                     const std::string& shopType) override;
    void ProductViewed(const std::string& productId, const std::string& productName) override;
    void Error(AnalyticsErrorType type, const std::string& message) override;
    void AbCohort(const std::string& experimentName, const std::string& cohort) override;
    void SkillUpgraded(const SkillUpgradedEvent& event) override;
    void PowerUp(const PowerUpEvent& event) override;
    void Achievement() override;
    void InAppPurchase(const EconomyEvent& event) override;

    void SetPlayerLevel(int level) override;
    void SetPlayerScore(int score) override;
    void SetPlayerXp(int xp) override;
    // The getters return the last value set on this object and 0 before that; nothing is read back
    // from the file.
    int playerLevel() const override { return level_; }
    int playerScore() const override { return score_; }
    int playerXp() const override { return xp_; }

    // Static, so the file can be found without an instance.
    static std::string FilePath();
    static const char* ErrorTypeName(AnalyticsErrorType type);

private:
    // `event` is the name written to the line, not a key to look up, so a new kind of mission
    // event needs only another name.
    void WriteMission(const char* event, const MissionEvent& mission);
    void WritePlayerStats();
    void WriteTransaction(const char* event, const EconomyEvent& transaction);
    // Takes one finished line without its newline, which it adds itself.
    void Append(const std::string& line);

    int level_ = 0;
    int score_ = 0;
    int xp_ = 0;
    // Guards the writing of the file in Append.
    std::mutex mutex_;
};

}  // namespace sv
