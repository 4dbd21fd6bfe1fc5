/*
 * Turns comma-separated text into rows, keyed by header name or by column number. Text is cut into
 * lines and then fields, with quotes left in place so that both stages can tell quoted breaks and
 * commas from real ones; FieldValue deals with the quotes last. The file readers load the whole
 * file and pass it to the text readers. An empty optional means the file could not be read or the
 * text was too short.
 */
#include "framework/utils/CsvReader.h"

#include <fstream>
#include <sstream>

#include "platform/engine/Debug.h"

namespace sv {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Binary mode leaves line breaks as they are in the file; SplitLines handles CR, LF and pairs
    // of them.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("CsvReader cannot read " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The data lines of a text: fields split, and lines without a first field left out.
template <class F>
void ForEachDataLine(const std::vector<std::string>& lines, std::size_t from, F&& use) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        const auto fields = CsvReader::SplitFields(lines[i]);
        // A blank line splits into one empty field and is skipped here, as is the empty line after
        // a final break.
        if (fields.empty() || fields.front().empty()) {
            continue;
        }
        use(fields);
    }
}

}  // namespace

std::vector<std::string> CsvReader::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // A doubled quote flips the state twice and so leaves it unchanged.
            quoted = !quoted;
        }
        if (!quoted && (c == '\n' || c == '\r')) {
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            // CR LF counts once, while two LFs are two breaks and keep the blank line between
            // them.
            if ((next == '\n' || next == '\r') && next != c) {
                ++i;  // a pair of different break characters is one break
            }
            lines.push_back(std::move(line));
            line.clear();
            continue;
        }
        line += c;
    }
    lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> CsvReader::SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back(std::move(field));
            field.clear();
            continue;
        }
        field += c;
    }
    fields.push_back(std::move(field));
    return fields;
}

std::string CsvReader::UnquoteString(std::string text) {
    if (text.size() > 1 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

std::string CsvReader::FieldValue(std::string field) {
    std::string single;
    single.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        single += field[i];
        // Doubled quotes shrink before the outer pair comes off: "say ""hi""" becomes "say "hi""
        // and then say "hi".
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') {
            ++i;
        }
    }
    return UnquoteString(std::move(single));
}

std::optional<std::vector<CsvReader::Row>> CsvReader::ReadCSVText(std::string_view text) {
    const auto lines = SplitLines(text);
    // A header with no line break after it gives no result; with one, the empty second line gives
    // an empty list of rows.
    if (lines.size() < 2) {
        return std::nullopt;
    }
    const auto header = SplitFields(lines.front());
    std::vector<Row> rows;
    ForEachDataLine(lines, 1, [&](const std::vector<std::string>& fields) {
        Row row;
        // The shorter of header and line sets the end: with 3 names and 2 fields the row lacks the
        // third name, and fields beyond the header are dropped.
        for (std::size_t j = 0; j < header.size() && j < fields.size(); ++j) {
            row[header[j]] = FieldValue(fields[j]);
        }
        rows.push_back(std::move(row));
    });
    return rows;
}

std::optional<std::vector<CsvReader::RawRow>> CsvReader::ReadCSVRawText(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<RawRow> rows;
    ForEachDataLine(SplitLines(text), 0, [&](const std::vector<std::string>& fields) {
        RawRow row;
        for (std::size_t j = 0; j < fields.size(); ++j) {
            row[static_cast<int>(j)] = FieldValue(fields[j]);
        }
        rows.push_back(std::move(row));
    });
    return rows;
}

std::optional<std::vector<CsvReader::Row>> CsvReader::ReadCSV(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    return text ? ReadCSVText(*text) : std::nullopt;
}

std::optional<std::vector<CsvReader::RawRow>> CsvReader::ReadCSVRaw(
    const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    return text ? ReadCSVRawText(*text) : std::nullopt;
}

}  // namespace sv
