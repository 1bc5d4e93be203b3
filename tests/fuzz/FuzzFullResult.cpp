// A race's full result and each finisher's insight rows.
#include "FuzzInput.h"
#include "data/FullResultJSON.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hn::FullResultJSON result;
    if (!result.SetFullResultJsonFile(fuzz::text(data, size)).ok) return 0;
    fuzz::eachRow(result, [&] {
        (void)result.GetRunnerPosition();
        (void)result.GetRunnerPerfRatingColor();
        (void)result.GetRunnerInsight();
    });
    return 0;
}
