// The configuration feed as the start reads it, and its bookmaker and product items written into
// the shared state.
#include "FuzzInput.h"
#include "core/ConfigurationFeed.h"
#include "core/SingletonDataClass.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const auto doc = hn::ConfigurationFeed::Parse(fuzz::bytes(data, size), &error);
    if (!doc) return 0;
    static const hn::Settings settings = hn::Settings::defaults();
    hn::SingletonDataClass shared(settings, QDateTime());
    if (doc->zelkoUrls) hn::ConfigurationFeed::ApplyZelkoUrls(shared, *doc->zelkoUrls);
    if (doc->hfn) hn::ConfigurationFeed::ApplyHfn(shared, *doc->hfn);
    return 0;
}
