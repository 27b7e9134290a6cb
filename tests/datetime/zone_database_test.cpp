// Every zone of the system's time-zone database reads, and says what the C library says at a
// few instants.
#include <gtest/gtest.h>

#include <filesystem>

#include "datetime/tzif_reader.h"
#include "datetime/zone_rules.h"
#include "tests/datetime/zone_test_support.h"

using namespace quillory;
using namespace quillory::testing;
using enum quillory::LocalTimeKind;

TEST(ZoneDatabase, EachFileReadsAndAnswers) {
    namespace fs = std::filesystem;
    const std::int64_t instants[] = {Utc(1900, 1, 1), Utc(1970, 1, 1), Utc(2023, 1, 15), Utc(2023, 7, 15),
                                     Utc(2038, 3, 14, 12), Utc(2038, 7, 1), Utc(2100, 1, 1)};
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kZoneFolder)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = FileBytes(entry.path());
        // The folder also holds files that are no zones, such as text tables; they are skipped
        // before the count.
        if (!LooksLikeTzif(bytes)) continue;
        ++files;
        SCOPED_TRACE(entry.path().string());
        const std::optional<ZoneRules> zone = ReadTzif(bytes);
        ASSERT_TRUE(zone);
        // The leap-second zones count time differently from the C library's seconds here.
        const bool compare = entry.path().string().find("/right/") == std::string::npos;
        // With the path as TZ, the C library reads the very file just parsed, so both sides answer
        // from the same data.
        const ScopedTz tz(entry.path().c_str());
        for (const std::int64_t instant : instants) {
            const ZoneRules::Reading r = zone->AtInstant(instant);
            // A local time made from a real instant cannot fall into a gap, so Invalid would mean
            // that the two lookups disagree. This applies to the leap-second zones as well, hence
            // its place before the skip.
            EXPECT_NE(zone->AtLocal(instant + r.utcOffset).kind, Invalid) << UtcText(instant);
            if (!compare) continue;
            const LibcReading libc = LibcAt(instant);
            EXPECT_EQ(r.utcOffset, libc.utcOffset) << UtcText(instant);
            EXPECT_EQ(r.isDaylight, libc.isDaylight) << UtcText(instant);
            EXPECT_EQ(r.abbreviation, libc.abbreviation) << UtcText(instant);
        }
    }
    // Without a lower bound, a nearly empty folder would pass the loop unnoticed.
    EXPECT_GT(files, 500);
}

