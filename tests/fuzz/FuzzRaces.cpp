// The race list, in both list modes and both editions, then every row and its tips.
#include "FuzzInput.h"
#include "data/RacesJS.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool nextRace = data[0] & 1, nonBetting = data[0] & 2;
    hn::RacesJS races;
    if (!races.SetRacesJasonFile(fuzz::text(data + 1, size - 1), nextRace, nonBetting).ok) return 0;
    fuzz::eachRow(races, [&] {
        (void)races.GetRaceId();
        (void)races.GetCourse();
        (void)races.GetRaceDirection();
        (void)races.GetCourseForI5RaceDesPanel();
        (void)races.GetTipData();
    });
    try {
        (void)races.GetIndexForRaceId(QStringLiteral("1"));
    } catch (const hn::FeedError&) {
    }
    return 0;
}
