// Every reader of the bookmaker's replies over the same body: sign-in, session, balance, build,
// placement, echo, registration and the bet history's pages and bets.
#include "FuzzInput.h"
#include "betslip/HistoryText.h"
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
    // A bet of the history as its row and its detail lines.
    (void)hn::betslip::historyRow(QStringLiteral("1"), body);
    (void)hn::betslip::detailLines(body);
    (void)hn::betslip::historyWindow(QString::fromUtf8(body.left(64)));
    return 0;
}
