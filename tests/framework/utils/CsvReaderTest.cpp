/*
 * Feeds small literal tables to the CSV reader and compares the parsed rows. The keyed form maps
 * header names to cells and gives no value when there are no data rows, while the raw form keys
 * cells by column index and keeps the header as an ordinary row.
 */
#include <gtest/gtest.h>

#include "framework/utils/CsvReader.h"

namespace sv {
namespace {

using Row = CsvReader::Row;
using RawRow = CsvReader::RawRow;

TEST(CsvReaderTest, QuotedFieldsKeepCommasQuotesAndLineBreaks) {
    // Mixes line endings on purpose: the empty line made by the newline and carriage return pair
    // yields no row.
    const auto rows = CsvReader::ReadCSVText(
        "id,text,note\r\n"
        "1,\"Hello, \"\"soldier\"\"\",plain\n"
        "2,\"two\nlines\",\"\"\n\r"
        ",skipped,because the first field is empty\r"
        "3,short\n");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0], (Row{{"id", "1"}, {"text", "Hello, \"soldier\""}, {"note", "plain"}}));
    EXPECT_EQ((*rows)[1], (Row{{"id", "2"}, {"text", "two\nlines"}, {"note", "\""}}));
    // A short row leaves out the missing columns instead of storing empty strings.
    EXPECT_EQ((*rows)[2], (Row{{"id", "3"}, {"text", "short"}}));
}

TEST(CsvReaderTest, HeaderOnlyGivesNoneAndRawReadsEveryLine) {
    EXPECT_FALSE(CsvReader::ReadCSVText("id,text").has_value());
    EXPECT_FALSE(CsvReader::ReadCSVRawText("").has_value());

    const auto one = CsvReader::ReadCSVRawText("a,\"b,c\"");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(*one, (std::vector<RawRow>{{{0, "a"}, {1, "b,c"}}}));

    const auto raw = CsvReader::ReadCSVRawText("h1,h2\nx,y\n");
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(*raw, (std::vector<RawRow>{{{0, "h1"}, {1, "h2"}}, {{0, "x"}, {1, "y"}}}));
}

TEST(CsvReaderTest, RepeatedHeaderTakesTheLaterColumnAndMissingFileGivesNone) {
    const auto rows = CsvReader::ReadCSVText("k,k\n1,2");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->front(), (Row{{"k", "2"}}));
    EXPECT_FALSE(CsvReader::ReadCSV("/nonexistent/table.csv").has_value());
}

}  // namespace
}  // namespace sv
