#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

// Reads comma-separated text. Fields may be quoted; a quoted field keeps its commas and line
// breaks, and a doubled quote inside it stands for one quote.
class CsvReader {
public:
    using Row = std::map<std::string, std::string>;
    using RawRow = std::map<int, std::string>;

    // Rows by header name (the first line). None for a text of fewer than two lines.
    static std::optional<std::vector<Row>> ReadCSVText(std::string_view text);
    // Rows by column index, every line being data; none for an empty text.
    static std::optional<std::vector<RawRow>> ReadCSVRawText(std::string_view text);
    // The same for a file; a file that cannot be read is logged and gives none.
    static std::optional<std::vector<Row>> ReadCSV(const std::filesystem::path& file);
    static std::optional<std::vector<RawRow>> ReadCSVRaw(const std::filesystem::path& file);

    // Lines split at any line break (CR LF and LF CR count as one) outside quotes.
    static std::vector<std::string> SplitLines(std::string_view text);
    // Fields split at commas outside quotes, as they stand.
    static std::vector<std::string> SplitFields(std::string_view line);
    // Doubled quotes made single, then the outer quotes taken off.
    static std::string FieldValue(std::string field);
    // A text longer than one character that starts and ends with a quote loses both.
    static std::string UnquoteString(std::string text);
};

}  // namespace sv
