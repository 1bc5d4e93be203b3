// The bookmaker's price feed, as the race list's and the card's readers take it.
#include "FuzzInput.h"
#include "data/Runners.h"
#include "racecard/PriceFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = fuzz::bytes(data, size);
    if (const auto prices = hn::Runners::FromPriceFeed(QString::fromUtf8(body)))
        (void)hn::Runners::OddsValue(*prices, QStringLiteral("7"));
    (void)hn::ReadPriceFeed(body);
    return 0;
}
