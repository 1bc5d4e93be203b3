// Every reader of the bookmaker's replies over the same body.
#include "FuzzInput.h"
#include "bookmaker/BookmakerReplies.h"

using namespace hn::bookmaker;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body = fuzz::bytes(data, size);
    (void)parseLogin(body, true);
    (void)parseLogin(body, false);
    (void)parseSession(body);
    (void)parseBalance(body, true);
    (void)parseBalance(body, false);
    (void)parseBuildBet(body, 2.5);
    (void)parsePlaceBet(body);
    (void)parseEcho(body);
    (void)parseSummaryPage(body);
    (void)parseRegistration(body);
    return 0;
}
