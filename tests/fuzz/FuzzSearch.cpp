// The runner search document, filtered by criteria taken from the first bytes and sorted by time.
#include "FuzzInput.h"
#include "search/FilterEngine.h"
#include "search/SearchOptions.h"

using namespace hn::search;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const auto doc = SearchDocument::parse(fuzz::bytes(data + 2, size - 2));
    if (!doc) return 0;
    // Two options on, picked by the first two bytes, with their own codes, and a name fragment.
    Criteria criteria;
    for (int i = 0; i < 2; ++i) {
        const Option& option = options()[data[i] % options().size()];
        criteria.codes[std::size_t(option.index)] =
            QString::fromLatin1(option.code.data(), qsizetype(option.code.size()));
    }
    if (data[0] & 0x80) criteria.nameContains = QStringLiteral("a");
    FilterResult result = filterRunners(doc->runners, criteria);
    sortByRaceTime(doc->runners, result.matches);
    (void)matchTitle(int(result.matches.size()));
    return 0;
}
