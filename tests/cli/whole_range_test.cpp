// Every day of the years 1 to 9999 (3,652,059 rows) as the real program streams them with
// `facts --from 0001-01-01 --to 9999-12-31 --fields date,weekday,iso_week,day_of_year --csv`,
// each row held to the civil calendar of <chrono>: the date, its weekday, its ISO 8601 week (the
// week of its Thursday) and its day of the year.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/cli/run_program.h"

namespace quillory {
namespace {

using namespace std::chrono;

std::string ExpectedRow(sys_days day) {
    static constexpr const char* kNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const year_month_day ymd{day};
    const weekday w{day};
    const sys_days thursday = day + days{4 - static_cast<int>(w.iso_encoding())};
    const year isoYear = year_month_day{thursday}.year();
    const long week = (thursday - sys_days{isoYear / January / 1}).count() / 7 + 1;
    const long ordinal = (day - sys_days{ymd.year() / January / 1}).count() + 1;
    char row[64];
    std::snprintf(row, sizeof row, "%04d-%02u-%02u,%s,%ld,%ld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), kNames[w.c_encoding()], week,
                  ordinal);
    return row;
}

TEST(WholeRange, EveryRowOfTheYears1To9999AgreesWithChrono) {
    const testing::ProgramRun run =
        testing::RunProgram(QUILLORY_EXECUTABLE, {"facts", "--from", "0001-01-01", "--to", "9999-12-31", "--fields",
                                                  "date,weekday,iso_week,day_of_year", "--csv", "--locale", "en_US"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.err, "");
    std::string_view rest = run.out;
    const auto line = [&rest] {
        const std::size_t end = rest.find("\r\n");
        const std::string_view text = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
        return text;
    };
    ASSERT_EQ(line(), "date,weekday,iso_week,day_of_year");
    const sys_days first = sys_days{year{1} / January / 1}, last = sys_days{year{9999} / December / 31};
    long rows = 0, wrong = 0;
    for (sys_days day = first; day <= last; day += days{1}, ++rows) {
        const std::string_view got = line();
        const std::string expected = ExpectedRow(day);
        if (got != expected && ++wrong <= 10) ADD_FAILURE() << "got " << got << ", expected " << expected;
    }
    EXPECT_EQ(rows, 3652059);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(rest.empty()) << "rows after the last day";
}

}  // namespace
}  // namespace quillory
