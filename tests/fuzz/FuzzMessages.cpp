// The marketing messages and the look-up of one for an audience.
#include "FuzzInput.h"
#include "data/MessagesJSON.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hn::MessagesJSON messages;
    if (!messages.SetMessagesJasonFile(fuzz::text(data, size)).ok) return 0;
    // Has its own catch so that a feed error in the look-up does not stop the rows below from
    // being read.
    try {
        (void)messages.GetMessageIndex(QStringLiteral("new"), QStringLiteral("launch"),
                                       QStringLiteral("null"));
    } catch (const hn::FeedError&) {
    }
    fuzz::eachRow(messages, [&] {
        (void)messages.GetTitle();
        (void)messages.GetExpiry();
    });
    return 0;
}
