// The bookmaker's price feed, as the card's reader takes it, and the look-up of a price in it.
#include "FuzzInput.h"
#include "racecard/PriceFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = fuzz::bytes(data, size);
    if (const auto feed = hn::ReadPriceFeed(body))
        (void)hn::Runners::OddsValue(feed->prices, QStringLiteral("7"));
    return 0;
}
