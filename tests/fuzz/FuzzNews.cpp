// The news list.
#include "FuzzInput.h"
#include "data/NewsJSON.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made anew for each input, so no list carries over.
    hn::NewsJSON news;
    (void)news.SetNewsJasonFile(fuzz::text(data, size));
    return 0;
}
