// A deployment's settings file, and every key read back from what it gives.
#include "FuzzInput.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const auto settings = hn::Settings::parse(fuzz::bytes(data, size), &error);
    if (!settings) return 0;
    for (const QString& key : hn::Settings::keys()) {
        (void)settings->text(key);
        (void)settings->number(key);
        (void)settings->flag(key);
    }
    (void)settings->betting();
    return 0;
}
