/*
 * Keeps channels, permission, schedule and shown list in memory and writes them back as one JSON
 * text after each call that changes them. Construction reads that text, and Initialize then starts
 * a poll that keeps rescheduling itself. Each poll takes due entries from the front of the sorted
 * schedule, moves them to the shown list and puts repeating ones back at a later time. A tap takes
 * an entry off the shown list and stores its intent for the next construction to pick up. A
 * channel must be registered before anything can be sent on it.
 */
#include "platform/sdk/LocalNotificationsSdk.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/sdk/RunRecord.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/IClock.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

using nlohmann::json;

namespace {

// The keys must match those ChannelFrom reads: a key renamed on one side only would silently load
// as its default.
json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", c.importance},
            {"can_bypass_dnd", c.canBypassDnd},
            {"can_show_badge", c.canShowBadge},
            {"enable_vibration", c.enableVibration},
            {"enable_lights", c.enableLights},
            {"lock_screen_public", c.lockScreenPublic}};
}

// A missing key takes the default given here, while a key of the wrong type makes value() throw,
// which Load catches.
NotificationChannel ChannelFrom(const json& j) {
    NotificationChannel c;
    c.id = j.value("id", "");
    c.name = j.value("name", "");
    c.description = j.value("description", "");
    c.importance = j.value("importance", 3);
    c.canBypassDnd = j.value("can_bypass_dnd", false);
    c.canShowBadge = j.value("can_show_badge", false);
    c.enableVibration = j.value("enable_vibration", false);
    c.enableLights = j.value("enable_lights", false);
    c.lockScreenPublic = j.value("lock_screen_public", false);
    return c;
}

// Serves both the scheduled and the shown list, so entries of the two have the same form in the
// stored text.
json ToJson(const ScheduledNotification& s) {
    const LocalNotification& n = s.notification;
    return {{"id", s.id},         {"channel", s.channelId},  {"title", n.title},
            {"text", n.text},     {"fire_time", n.fireTime}, {"intent", n.intentData},
            {"number", n.number}, {"group", n.group},        {"repeat", n.repeatSeconds}};
}

ScheduledNotification NotificationFrom(const json& j) {
    ScheduledNotification s;
    s.id = j.value("id", 0);
    s.channelId = j.value("channel", "");
    s.notification.title = j.value("title", "");
    s.notification.text = j.value("text", "");
    // The typed zero matters: value() returns the type of its default, so a plain 0 would squeeze
    // the 64-bit time through an int. The repeat below needs the same.
    s.notification.fireTime = j.value("fire_time", std::int64_t{0});
    s.notification.intentData = j.value("intent", "");
    s.notification.number = j.value("number", 0);
    s.notification.group = j.value("group", "");
    s.notification.repeatSeconds = j.value("repeat", std::int64_t{0});
    return s;
}

// Orders by fire time and breaks ties by id, so the order is always definite: (time 100, id 7)
// comes before (100, 9), and both come before (160, 1).
bool Earlier(const ScheduledNotification& a, const ScheduledNotification& b) {
    return a.notification.fireTime != b.notification.fireTime
               ? a.notification.fireTime < b.notification.fireTime
               : a.id < b.id;
}

}  // namespace

LocalNotificationsSdk::LocalNotificationsSdk(std::shared_ptr<IPlayerPrefs> prefs,
                                             std::shared_ptr<IClock> clock)
    : LocalNotificationsSdk(Options{}, std::move(prefs), std::move(clock)) {}

LocalNotificationsSdk::LocalNotificationsSdk(Options options, std::shared_ptr<IPlayerPrefs> prefs,
                                             std::shared_ptr<IClock> clock)
    : options_(options), prefs_(std::move(prefs)), clock_(std::move(clock)) {
    // Loading comes first so that a stored answer wins: the grant without asking replaces only
    // NotRequested, never a stored denial. The grant is not saved here, and a later start works it
    // out again if nothing else saved it.
    Load();
    if (options_.grantedWithoutAsking && permission_ == NotificationPermission::NotRequested) {
        permission_ = NotificationPermission::Allowed;
    }
}

void LocalNotificationsSdk::Initialize() {
    // A second call must not start a second poll chain, since each chain renews itself without
    // end.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    PollLater();
}

// The first look comes one poll interval after Initialize, not at once. The callback captures a
// bare this, so the scheduler also gets the weak owner pointer that expires with this object.
void LocalNotificationsSdk::PollLater() {
    Sdk::scheduler().After(options_.pollSeconds, owner(), [this] {
        ShowDue();
        PollLater();
    });
}

// Registering an id again replaces the whole channel; notifications already scheduled on it refer
// to it by id only and stay as they are.
void LocalNotificationsSdk::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
    Save();
}

std::optional<NotificationChannel> LocalNotificationsSdk::FindChannel(const std::string& id) const {
    const auto it = channels_.find(id);
    return it == channels_.end() ? std::nullopt : std::optional(it->second);
}

// The caller watches the returned request until finished turns true. The pending callback shares
// ownership, so the request stays valid even if the caller lets go of it. A plain denial can be
// asked about again.
std::shared_ptr<const PermissionRequest> LocalNotificationsSdk::RequestPermission() {
    auto request = std::make_shared<PermissionRequest>();
    // Asked once for good, the device answers without asking the person again.
    if (permission_ == NotificationPermission::Allowed ||
        permission_ == NotificationPermission::DeniedDontAskAgain) {
        request->status = permission_;
        request->finished = true;
        return request;
    }
    // The scripted answer is read when the delay ends, so one set after the request was made still
    // counts.
    Sdk::scheduler().After(options_.permissionSeconds, owner(), [this, request] {
        permission_ = permissionAnswer_;
        request->status = permission_;
        request->finished = true;
        Save();
    });
    return request;
}

// An unregistered channel gives -1 and uses up no id.
int LocalNotificationsSdk::Send(const std::string& channelId,
                                const LocalNotification& notification) {
    if (!channels_.contains(channelId)) {
        Debug::LogWarning("Notification channel not registered: " + channelId);
        return -1;
    }
    // The counter moves on before Save, so the stored next id is already past this one and a
    // restart does not hand it out again.
    const int id = nextId_++;
    Insert({id, channelId, notification});
    Save();
    const ScheduledNotification sent{id, channelId, notification};
    Record("scheduled", &sent);
    return id;
}

// Replaces a scheduled notification of the same id, so sending twice moves it instead of doubling
// it. One already shown under that id stays on the shown list.
bool LocalNotificationsSdk::SendWithId(int id, const std::string& channelId,
                                       const LocalNotification& notification) {
    if (!channels_.contains(channelId)) {
        Debug::LogWarning("Notification channel not registered: " + channelId);
        return false;
    }
    std::erase_if(scheduled_, [id](const auto& s) { return s.id == id; });
    Insert({id, channelId, notification});
    // Keeps automatic ids clear of chosen ones: with the counter at 4, id 10 lifts it to 11, while
    // id 2 leaves it at 4.
    nextId_ = std::max(nextId_, id + 1);
    Save();
    const ScheduledNotification sent{id, channelId, notification};
    Record("scheduled", &sent);
    return true;
}

// Keeps the schedule sorted at each insertion, which ShowDue relies on when it looks only at the
// front.
void LocalNotificationsSdk::Insert(ScheduledNotification entry) {
    const auto at = std::upper_bound(scheduled_.begin(), scheduled_.end(), entry, Earlier);
    scheduled_.insert(at, std::move(entry));
}

// Channels, permission and the id counter stay, so ids given out before are not used again.
void LocalNotificationsSdk::CancelAll() {
    scheduled_.clear();
    shown_.clear();
    Save();
    Record("cancelled_all", nullptr);
}

void LocalNotificationsSdk::ShowDue() {
    if (!clock_) {
        return;
    }
    // Read once for the whole loop: repeats go back strictly later than this moment, so the loop
    // is sure to end.
    const std::int64_t now = clock_->LocalNowSeconds();
    bool changed = false;
    while (!scheduled_.empty() && scheduled_.front().notification.fireTime <= now) {
        // A copy, because the erase below would leave a reference to the front entry dangling.
        ScheduledNotification due = scheduled_.front();
        scheduled_.erase(scheduled_.begin());
        Debug::Log("Notification shown [" + due.channelId + "] " + due.notification.title + ": " +
                   due.notification.text);
        // A repeat shown again takes the place of its earlier showing and moves to the end, where
        // the latest shown stand.
        std::erase_if(shown_, [&due](const auto& s) { return s.id == due.id; });
        shown_.push_back(due);
        Record("shown", &due);
        if (due.notification.repeatSeconds > 0) {
            // A repeat that fell behind comes back once, at its next moment after now.
            const std::int64_t step = due.notification.repeatSeconds;
            // Skips the missed moments in one step. Due at 100 with a step of 60 and now at 250:
            // 150 / 60 + 1 = 3 steps, so the next is at 280. Exactly on time, at 100, it is one
            // step, to 160.
            const std::int64_t behind = (now - due.notification.fireTime) / step + 1;
            due.notification.fireTime += behind * step;
            Insert(std::move(due));
        }
        changed = true;
    }
    if (changed) {
        Save();
    }
}

bool LocalNotificationsSdk::Tap(int id) {
    const auto it =
        std::find_if(shown_.begin(), shown_.end(), [id](const auto& s) { return s.id == id; });
    if (it == shown_.end()) {
        return false;
    }
    // The intent and the record are taken before the erase, which invalidates the iterator.
    nextOpeningIntent_ = it->notification.intentData;
    Record("tapped", &*it);
    shown_.erase(it);
    Save();
    return true;
}

// Searches from the back, so of several shown with the same intent the latest is tapped.
bool LocalNotificationsSdk::TapIntent(const std::string& intentData) {
    const auto it = std::find_if(shown_.rbegin(), shown_.rend(), [&intentData](const auto& s) {
        return s.notification.intentData == intentData;
    });
    return it != shown_.rend() && Tap(it->id);
}

void LocalNotificationsSdk::Record(const char* event, const ScheduledNotification* entry) const {
    if (!options_.recordEvents) {
        return;
    }
    json line{{"event", event}};
    if (entry != nullptr) {
        line["channel"] = entry->channelId;
        line["id"] = entry->id;
        line["fire_time"] = entry->notification.fireTime;
        line["intent"] = entry->notification.intentData;
        line["title"] = entry->notification.title;
    }
    RunRecord::Append(kFileName, std::move(line));
}

void LocalNotificationsSdk::Load() {
    if (!prefs_ || !prefs_->HasKey(kStateKey)) {
        return;
    }
    // With exceptions turned off, broken text gives a discarded value, which the object check
    // below also turns away.
    const json state = json::parse(prefs_->GetString(kStateKey), nullptr, false);
    if (!state.is_object()) {
        Debug::LogError(std::string("Notifications: unreadable state under ") + kStateKey +
                        ", starting empty");
        return;
    }
    try {
        for (const auto& c : state.value("channels", json::array())) {
            const NotificationChannel channel = ChannelFrom(c);
            channels_[channel.id] = channel;
        }
        for (const auto& n : state.value("scheduled", json::array())) {
            // Inserting one by one restores the order, whatever order the text has.
            Insert(NotificationFrom(n));
        }
        for (const auto& n : state.value("shown", json::array())) {
            shown_.push_back(NotificationFrom(n));
        }
        // Limits a stored number to the range 0 to 3 before the cast: 7 becomes 3 and -1 becomes
        // 0.
        permission_ =
            static_cast<NotificationPermission>(std::clamp(state.value("permission", 0), 0, 3));
        nextId_ = std::max(1, state.value("next_id", 1));
        // Goes into openingIntent_, not nextOpeningIntent_, so the Save that ends this method
        // writes the state without it.
        if (state.contains("opening_intent") && state["opening_intent"].is_string()) {
            openingIntent_ = state["opening_intent"].get<std::string>();
        }
    } catch (const json::exception& e) {
        Debug::LogError(std::string("Notifications: unreadable state under ") + kStateKey + ": " +
                        e.what());
        return;  // the stored text stays as it was
    }
    // The opening intent belongs to this start only.
    Save();
}

void LocalNotificationsSdk::Save() const {
    if (!prefs_) {
        return;
    }
    json state = {{"permission", static_cast<int>(permission_)}, {"next_id", nextId_}};
    json channels = json::array();
    for (const auto& [id, channel] : channels_) {
        channels.push_back(ToJson(channel));
    }
    json scheduled = json::array();
    for (const auto& s : scheduled_) {
        scheduled.push_back(ToJson(s));
    }
    json shown = json::array();
    for (const auto& s : shown_) {
        shown.push_back(ToJson(s));
    }
    state["channels"] = std::move(channels);
    state["scheduled"] = std::move(scheduled);
    state["shown"] = std::move(shown);
    if (nextOpeningIntent_) {
        state["opening_intent"] = *nextOpeningIntent_;
    }
    // Without the replace handler, a title or text that is not valid UTF-8 would make dump throw.
    prefs_->SetString(kStateKey, state.dump(-1, ' ', false, json::error_handler_t::replace));
    prefs_->Save();
}

}  // namespace sv
