/*
 * Turns each analytics call into one line of JSON and appends it to a run record file. A line
 * starts with the event name and the current frame, then gets the call's own fields, is dumped to
 * text and goes through Append, which lets one thread at a time write. Missions and transactions
 * share a writer each and differ only in the event name. The player's level, score and xp are the
 * only values remembered between calls, and setting one of them writes all three.
 */
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/sdk/RunRecord.h"

namespace sv {
namespace {

// Fields keep the order they are written in.
using json = nlohmann::ordered_json;

// The real currency is left out altogether when there is none, while the two lists are written
// even when empty, so a reader can count on those keys.
json ToJson(const AnalyticsProduct& product) {
    json out = json::object();
    if (product.realCurrency) {
        out["real_currency"] = {{"currency_code", product.realCurrency->currencyCode},
                                {"amount", product.realCurrency->amount}};
    }
    // Starts as an explicit array because a default json value would be written as null when the
    // loop adds nothing.
    json currencies = json::array();
    for (const auto& c : product.virtualCurrencies) {
        currencies.push_back({{"name", c.name}, {"type", c.type}, {"amount", c.amount}});
    }
    json items = json::array();
    for (const auto& i : product.items) {
        items.push_back({{"name", i.name}, {"type", i.type}, {"amount", i.amount}});
    }
    out["virtual_currencies"] = std::move(currencies);
    out["items"] = std::move(items);
    return out;
}

// Nests the product under its own key, so a reward's name stays apart from the names of the items
// in it.
json ToJson(const AnalyticsReward& reward) {
    return {{"name", reward.name}, {"product", ToJson(reward.product)}};
}

// Texts that are not valid UTF-8 are written with replacement characters, never dropped.
std::string Dump(const json& line) {
    // An indent of -1 gives compact output, and line breaks inside texts are escaped, so an event
    // fills exactly one line of the file.
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The common start of every event. With the ordered json type these two keys stay in front of
// whatever the caller adds. The frame is the one in which the event is built.
json Event(const char* name) {
    return {{"event", name}, {"frame", Time::frameCount()}};
}

}  // namespace

// Asks the same helper that does the writing, with the same file name, so the path matches where
// Append puts its lines.
std::string LocalPublisherAnalyticsSdk::FilePath() {
    return RunRecord::PathOf(kFileName);
}

// Names rather than numbers go into the record, so it stays readable and does not change if the
// enum is renumbered.
const char* LocalPublisherAnalyticsSdk::ErrorTypeName(AnalyticsErrorType type) {
    switch (type) {
        case AnalyticsErrorType::Undefined:
            return "Undefined";
        case AnalyticsErrorType::Debug:
            return "Debug";
        case AnalyticsErrorType::Info:
            return "Info";
        case AnalyticsErrorType::Warning:
            return "Warning";
        case AnalyticsErrorType::Error:
            return "Error";
        case AnalyticsErrorType::Critical:
            return "Critical";
    }
    // Reached only by a value outside the enumerators above, such as a number cast to the type.
    return "Undefined";
}

// Takes the event name from the caller, so the four mission events keep the same fields in the
// same order.
void LocalPublisherAnalyticsSdk::WriteMission(const char* event, const MissionEvent& mission) {
    json line = Event(event);
    line["mission_type"] = mission.missionType;
    line["mission_name"] = mission.missionName;
    line["mission_id"] = mission.missionId;
    // A mission without an attempt still gets the key, with null, which keeps it apart from
    // attempt 0. Both branches are wrapped in json because the conditional needs one common type.
    line["attempt"] = mission.attempt ? json(*mission.attempt) : json(nullptr);
    line["is_gameplay"] = mission.isGameplay;
    Append(Dump(line));
}

void LocalPublisherAnalyticsSdk::MissionStarted(const MissionEvent& event) {
    WriteMission("mission_started", event);
}
void LocalPublisherAnalyticsSdk::MissionStep(const MissionEvent& event) {
    WriteMission("mission_step", event);
}
void LocalPublisherAnalyticsSdk::MissionCompleted(const MissionEvent& event) {
    WriteMission("mission_completed", event);
}
void LocalPublisherAnalyticsSdk::MissionFailed(const MissionEvent& event) {
    WriteMission("mission_failed", event);
}

// Spent and received are both written as full products, so the two sides of a transaction can be
// read with the same code.
void LocalPublisherAnalyticsSdk::WriteTransaction(const char* event,
                                                  const EconomyEvent& transaction) {
    json line = Event(event);
    line["transaction_name"] = transaction.transactionName;
    line["spent"] = ToJson(transaction.spent);
    line["received"] = ToJson(transaction.received);
    line["placement"] = transaction.placement;
    Append(Dump(line));
}

void LocalPublisherAnalyticsSdk::Economy(const EconomyEvent& event) {
    WriteTransaction("economy", event);
}

// Has the same fields as an economy event; only the event name tells real purchases from in-game
// trades.
void LocalPublisherAnalyticsSdk::InAppPurchase(const EconomyEvent& event) {
    WriteTransaction("in_app_purchase", event);
}

void LocalPublisherAnalyticsSdk::PowerUp(const PowerUpEvent& event) {
    json line = Event("power_up");
    line["mission_id"] = event.missionId;
    line["mission_type"] = event.missionType;
    line["power_up_name"] = event.powerUpName;
    line["mission_attempt"] = event.missionAttempt;
    Append(Dump(line));
}

// Carries no details: the line holds just the event name and the frame.
void LocalPublisherAnalyticsSdk::Achievement() {
    Append(Dump(Event("achievement")));
}

void LocalPublisherAnalyticsSdk::RewardVideoCollected(const RewardVideoEvent& event) {
    json line = Event("reward_video_collected");
    line["placement"] = event.placement;
    line["reward"] = ToJson(event.reward);
    // Null means the reward came without a level, as with the attempt of a mission.
    line["level"] = event.level ? json(*event.level) : json(nullptr);
    Append(Dump(line));
}

void LocalPublisherAnalyticsSdk::LevelUp(const std::string& name, const AnalyticsReward& reward) {
    json line = Event("level_up");
    line["name"] = name;
    line["reward"] = ToJson(reward);
    Append(Dump(line));
}

void LocalPublisherAnalyticsSdk::FeatureUnlocked(const std::string& featureName,
                                                 const std::string& featureType) {
    json line = Event("feature_unlocked");
    line["feature_name"] = featureName;
    line["feature_type"] = featureType;
    Append(Dump(line));
}

void LocalPublisherAnalyticsSdk::ShopEntered(const std::string& shopName, const std::string& shopId,
                                             const std::string& shopType) {
    json line = Event("shop_entered");
    line["shop_name"] = shopName;
    line["shop_id"] = shopId;
    line["shop_type"] = shopType;
    Append(Dump(line));
}

void LocalPublisherAnalyticsSdk::ProductViewed(const std::string& productId,
                                               const std::string& productName) {
    json line = Event("product_viewed");
    line["product_id"] = productId;
    line["product_name"] = productName;
    Append(Dump(line));
}

// Only records the message as an event; nothing is logged or thrown here.
void LocalPublisherAnalyticsSdk::Error(AnalyticsErrorType type, const std::string& message) {
    json line = Event("error");
    line["error_type"] = ErrorTypeName(type);
    line["message"] = message;
    Append(Dump(line));
}

void LocalPublisherAnalyticsSdk::AbCohort(const std::string& experimentName,
                                          const std::string& cohort) {
    json line = Event("ab_cohort");
    line["experiment_name"] = experimentName;
    line["cohort"] = cohort;
    Append(Dump(line));
}

// Both levels are written as given, so the size of the step can be read from one line without
// looking for an earlier one.
void LocalPublisherAnalyticsSdk::SkillUpgraded(const SkillUpgradedEvent& event) {
    json line = Event("skill_upgraded");
    line["skill_id"] = event.skillId;
    line["skill_name"] = event.skillName;
    line["current_level"] = event.currentLevel;
    line["new_level"] = event.newLevel;
    Append(Dump(line));
}

// Stores the value first, so the line written next already shows it. Setting level 5 and then xp
// 120 writes two lines, and the second has both values.
void LocalPublisherAnalyticsSdk::SetPlayerLevel(int level) {
    level_ = level;
    WritePlayerStats();
}
void LocalPublisherAnalyticsSdk::SetPlayerScore(int score) {
    score_ = score;
    WritePlayerStats();
}
void LocalPublisherAnalyticsSdk::SetPlayerXp(int xp) {
    xp_ = xp;
    WritePlayerStats();
}

// Writes a full snapshot each time, even if the value set was the same as before, so the latest
// line alone tells the player's state.
void LocalPublisherAnalyticsSdk::WritePlayerStats() {
    json line = Event("player_stats");
    line["level"] = level_;
    line["score"] = score_;
    line["xp"] = xp_;
    Append(Dump(line));
}

// The lock covers only the write, since each line is finished text by then. Events from several
// threads therefore go through this object one after another.
void LocalPublisherAnalyticsSdk::Append(const std::string& line) {
    std::lock_guard lock(mutex_);
    RunRecord::AppendLine(kFileName, line);
}

}  // namespace sv
