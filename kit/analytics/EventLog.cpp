/*
 * Keeps a bounded list of event texts, oldest at the front and newest at the back, and stores it
 * in a small binary file. Push and Pop work at the back, while overflow drops texts from the
 * front. Save encodes a snapshot, and Load decodes a file and appends its texts. The mutex covers
 * the list only, so file work never blocks a thread that is logging.
 */
#include "kit/analytics/EventLog.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sv {
namespace {

// Every file begins with these four bytes and the version. Decode refuses any other version, so a
// change of layout needs a new number here.
constexpr char kMagic[4] = {'V', 'T', 'E', 'L'};
constexpr std::uint32_t kVersion = 1;

// Lowest byte first whatever the machine's own order: 258 is stored as 02 01 00 00.
void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// The position must not be past the end, or the unsigned subtraction would wrap and the check
// would pass. It moves on only after a successful read.
std::uint32_t GetU32(const std::string& in, std::size_t& at) {
    if (in.size() - at < 4) {
        throw std::runtime_error("event log is cut short");
    }
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // The step through unsigned char matters where char is signed: a byte such as 0x80 would
        // otherwise extend its sign into the higher bytes.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    }
    at += 4;
    return value;
}

}  // namespace

// Takes no lock itself: the caller must already hold mutex_, which lets Load add a whole file
// under one lock.
void EventLog::PushLocked(std::string text) {
    texts_.push_back(std::move(text));
    while (texts_.size() > kCapacity) {
        texts_.pop_front();
    }
}

void EventLog::Push(std::string text) {
    std::lock_guard lock(mutex_);
    PushLocked(std::move(text));
}

std::optional<std::string> EventLog::Pop() {
    std::lock_guard lock(mutex_);
    if (texts_.empty()) {
        return std::nullopt;
    }
    std::string top = std::move(texts_.back());
    texts_.pop_back();
    return top;
}

// Puts texts back below those logged since: A, B returned to a log holding C, D gives A, B, C, D.
// If that exceeds the capacity, the oldest go first, so A is lost before anything newer.
void EventLog::PushUnder(const std::vector<std::string>& oldestFirst) {
    std::lock_guard lock(mutex_);
    texts_.insert(texts_.begin(), oldestFirst.begin(), oldestFirst.end());
    while (texts_.size() > kCapacity) {
        texts_.pop_front();
    }
}

std::vector<std::string> EventLog::Snapshot() const {
    std::lock_guard lock(mutex_);
    return {texts_.begin(), texts_.end()};
}

std::size_t EventLog::Count() const {
    std::lock_guard lock(mutex_);
    return texts_.size();
}

void EventLog::Clear() {
    std::lock_guard lock(mutex_);
    texts_.clear();
}

// Layout: magic, version, count, then a length and the bytes for each text. A log holding just
// "ab" takes 4 + 4 + 4 + 4 + 2 = 18 bytes. The length prefix lets a text hold any byte, line
// breaks and zeros included.
std::string EventLog::Encode(const std::vector<std::string>& texts) {
    std::string out(kMagic, sizeof kMagic);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(texts.size()));
    for (const std::string& text : texts) {
        PutU32(out, static_cast<std::uint32_t>(text.size()));
        out += text;
    }
    return out;
}

// Each size is checked against the bytes left before it is used, and any mismatch throws, so a
// damaged file never yields a partial list.
std::vector<std::string> EventLog::Decode(const std::string& bytes) {
    if (bytes.size() < sizeof kMagic ||
        bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) {
        throw std::runtime_error("not an event log");
    }
    std::size_t at = sizeof kMagic;
    if (GetU32(bytes, at) != kVersion) {
        throw std::runtime_error("unknown event log version");
    }
    const std::uint32_t count = GetU32(bytes, at);
    // Each text takes at least its 4-byte length: a larger count cannot be real.
    if (count > (bytes.size() - at) / 4) {
        throw std::runtime_error("event log count exceeds the file");
    }
    std::vector<std::string> texts;
    // The count check also limits this allocation: with 40 bytes left, at most 10 texts can be
    // reserved for, whatever the file claims.
    texts.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t length = GetU32(bytes, at);
        // Bounded by the file alone: whatever Save wrote must load again.
        if (length > bytes.size() - at) {
            throw std::runtime_error("event log text runs past the file");
        }
        texts.emplace_back(bytes, at, length);
        at += length;
    }
    if (at != bytes.size()) {
        throw std::runtime_error("event log has trailing bytes");
    }
    return texts;
}

void EventLog::Save(const std::string& path) const {
    const std::string bytes = Encode(Snapshot());
    const std::filesystem::path target(path);
    // A failure here is not reported on its own: if the folder is really missing, opening the file
    // below fails and throws.
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);
    // Written aside and renamed, so a crash mid-write never leaves half a log.
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        // The block closes the stream before the rename, since closing flushes whatever is still
        // buffered.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        throw std::runtime_error("cannot replace " + target.string() + ": " + error.message());
    }
}

void EventLog::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    std::ostringstream content;
    content << file.rdbuf();
    // Decoded in full before the lock is taken, so a damaged file throws with the list unchanged.
    // The texts are added after those already held, and a file longer than the capacity keeps only
    // its newest.
    const std::vector<std::string> texts = Decode(content.str());
    std::lock_guard lock(mutex_);
    for (const std::string& text : texts) {
        PushLocked(text);
    }
}

}  // namespace sv
