/*
 * Converts a SerializedWorldMap to and from its flat byte layout. Encode and Decode handle the
 * leading byte themselves, then pass a writer or a reader to the record's Visit, which calls it
 * with the members. The order of those visits is the order in the payload, so it has to be the
 * same in both directions. The writer appends to one vector; the reader moves a single offset
 * forward and throws at the first count or value that does not fit.
 */
#include "game/worldmap/PlanetPayload.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/worldmap/PlanetFileError.h"

namespace sv {
namespace {

// The file is little-endian; so is every machine the game builds for, but say so once here.
template <class T>
T FromLittleEndian(T value) {
    // Reversing the bytes undoes itself, so the same function serves for writing and for reading.
    if constexpr (std::endian::native == std::endian::big) {
        auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        std::reverse(bytes.begin(), bytes.end());
        return std::bit_cast<T>(bytes);
    }
    return value;
}

// Visitor that appends a member's count and then its entries. Two 16-bit entries 5 and 258 become
// the bytes 02 00 00 00, 05 00, 02 01.
class PayloadWriter {
public:
    explicit PayloadWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    template <class T>
    void operator()(std::string_view name, const std::optional<std::vector<T>>& member) {
        // An absent member is a count of -1 with nothing after it. One that is present but empty
        // is written as 0, so the two stay distinct when read back.
        if (!member) {
            Put(kAbsentCount);
            return;
        }
        // The count is stored as a signed 32-bit value; a larger size would not survive the cast
        // below.
        if (member->size() > static_cast<std::size_t>(INT32_MAX)) {
            throw PlanetFileError("Planet data member " + std::string(name) + " is too long");
        }
        Put(static_cast<std::int32_t>(member->size()));
        for (const T& entry : *member) {
            PutEntry(entry);
        }
    }

private:
    static constexpr std::int32_t kAbsentCount = PlanetPayload::kAbsentMember;

    template <class T>
    void Put(T value) {
        const T le = FromLittleEndian(value);
        const std::size_t at = out_.size();
        out_.resize(at + sizeof(T));
        std::memcpy(out_.data() + at, &le, sizeof(T));
    }
    // Overload resolution prefers this to the template, so a vector goes out component by
    // component and no padding can reach the file.
    void PutEntry(const Vector3& v) {
        Put(v.x);
        Put(v.y);
        Put(v.z);
    }
    template <class T>
    void PutEntry(T value) {
        Put(value);
    }

    // Borrowed, so the vector must outlive the writer.
    std::vector<std::uint8_t>& out_;
};

// Visitor that fills the members from the payload. It only borrows the bytes, which must stay
// alive while it reads.
class PayloadReader {
public:
    PayloadReader(std::span<const std::uint8_t> bytes, int members)
        : bytes_(bytes), membersLeft_(members) {}

    template <class T>
    void operator()(std::string_view name, std::optional<std::vector<T>>& member) {
        if (membersLeft_ == 0) {
            return;  // a short record leaves its later members absent
        }
        // An absent member uses up one of the count too, since its -1 takes a place in the
        // payload.
        --membersLeft_;
        const auto count = Take<std::int32_t>(name);
        if (count == PlanetPayload::kAbsentMember) {
            return;
        }
        if (count < 0) {
            throw PlanetFileError("Planet data count " + std::to_string(count) + " of " +
                                  std::string(name) + " is negative");
        }
        // Compared by division so a huge count cannot overflow the size.
        constexpr std::size_t entrySize = EntrySize<T>();
        // Must come before TakeEntries, which allocates for the full count and, in its block copy,
        // makes no check of its own. With 11 bytes left and 2-byte entries, 5 pass and 6 throw.
        if (static_cast<std::size_t>(count) > Remaining() / entrySize) {
            throw PlanetFileError("Planet data count " + std::to_string(count) + " of " +
                                  std::string(name) + " runs past the end");
        }
        member = TakeEntries<T>(name, static_cast<std::size_t>(count));
    }

private:
    // Size of an entry in the file, which for a vector is three floats, 12 bytes, whatever
    // sizeof(Vector3) may be.
    template <class T>
    static constexpr std::size_t EntrySize() {
        if constexpr (std::is_same_v<T, Vector3>) {
            return 3 * sizeof(float);
        } else {
            return sizeof(T);
        }
    }

    // Cannot wrap: offset_ advances only over bytes already checked to be there.
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    template <class T>
    T Take(std::string_view name) {
        if (Remaining() < sizeof(T)) {
            throw PlanetFileError("Planet data is truncated in " + std::string(name));
        }
        T value;
        // Copied rather than read through a cast pointer, because values in the payload need not
        // be aligned.
        std::memcpy(&value, bytes_.data() + offset_, sizeof(T));
        offset_ += sizeof(T);
        return FromLittleEndian(value);
    }
    // The entries as one copy where the file's layout is the machine's, one by one elsewhere.
    template <class T>
    std::vector<T> TakeEntries(std::string_view name, std::size_t count) {
        std::vector<T> entries(count);
        // One block copy needs all three: the same byte order, no padding within an entry, and a
        // type that may be copied as raw bytes.
        if constexpr (std::endian::native == std::endian::little && sizeof(T) == EntrySize<T>() &&
                      std::is_trivially_copyable_v<T>) {
            if (count > 0) {  // an empty member has no storage to copy into
                std::memcpy(entries.data(), bytes_.data() + offset_, count * sizeof(T));
                offset_ += count * sizeof(T);
            }
        } else {
            for (T& entry : entries) {
                TakeEntry(name, entry);
            }
        }
        return entries;
    }
    void TakeEntry(std::string_view name, Vector3& v) {
        v.x = Take<float>(name);
        v.y = Take<float>(name);
        v.z = Take<float>(name);
    }
    template <class T>
    void TakeEntry(std::string_view name, T& value) {
        value = Take<T>(name);
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    int membersLeft_;
};

}  // namespace

// An absent record is the single byte 255. A record whose six members are all absent still takes 1
// + 6 * 4 = 25 bytes.
std::vector<std::uint8_t> PlanetPayload::Encode(const std::optional<SerializedWorldMap>& record) {
    std::vector<std::uint8_t> out;
    if (!record) {
        out.push_back(kAbsentRecord);
        return out;
    }
    out.push_back(kMemberCount);
    PayloadWriter writer(out);
    record->Visit(writer);
    return out;
}

std::optional<SerializedWorldMap> PlanetPayload::Decode(std::span<const std::uint8_t> payload) {
    if (payload.empty()) {
        throw PlanetFileError("Planet data is truncated: no member count");
    }
    const std::uint8_t members = payload[0];
    // Tested before the upper bound, which would otherwise reject 255 as too many members.
    if (members == kAbsentRecord) {
        return std::nullopt;
    }
    if (members > kMemberCount) {
        throw PlanetFileError("Planet data member count " + std::to_string(members) +
                              " is above 6");
    }
    SerializedWorldMap record;
    PayloadReader reader(payload.subspan(1), members);
    record.Visit(reader);
    return record;
}

}  // namespace sv
