/*
 * Writes the receipt's captions and values from an accepted bet. Amounts that need working out go
 * through parseStake and amountText, while the others keep the bookmaker's own text. A row left
 * unset has no caption and so counts as absent.
 */
#include "betslip/ReceiptText.h"

#include "betslip/StakeText.h"

#include <QRegularExpression>

namespace hn::betslip {

namespace {

// A number the bookmaker wrote, with two decimals; the text itself when it is not a number, so
// the receipt still comes up.
QString twoDecimals(const QString& text, double factor = 1) {
    const std::optional<double> value = parseStake(text);
    return value ? amountText(*value * factor) : text;
}

} // namespace

ReceiptRows receiptRows(const AcceptedBet& bet) {
    ReceiptRows rows;
    const bool win = bet.winPlaceRef == QLatin1String("WIN");
    rows.horse = bet.horseName;
    rows.race = bet.raceLine;
    rows.price = {QStringLiteral("Price"), bet.price};
    rows.betType = {QStringLiteral("Bet type"), win ? bet.winPlaceRef : QStringLiteral("EACH-WAY")};
    // bet.stake is the total, so an each-way bet shows half of it per line: 10.00 gives £5.00.
    rows.unitStake = {QStringLiteral("Unit stake"),
                      QStringLiteral("£") + (win ? bet.stake : twoDecimals(bet.stake, 0.5))};
    rows.totalStake = {QStringLiteral("Total stake"), QStringLiteral("£") + bet.stake};
    rows.estimatedReturn = {QStringLiteral("Estimated return"),
                            QStringLiteral("£") + twoDecimals(bet.payout)};
    // An empty offer id and "0" both mean no free bet, and the row then stays without a caption.
    if (!bet.offerId.isEmpty() && bet.offerId != QLatin1String("0"))
        rows.freeBet = {QStringLiteral("Free bet used"), QStringLiteral("£") + bet.offerValue};
    rows.betId = {QStringLiteral("Bet ID"), bet.betId};

    // Without a T the whole text is the date, and the time row keeps its caption with an empty
    // value.
    const qsizetype t = bet.date.indexOf(QLatin1Char('T'));
    const QString day = t < 0 ? bet.date : bet.date.left(t);
    const QString time = t < 0 ? QString() : bet.date.mid(t + 1);
    rows.date = {QStringLiteral("Date placed"), day};
    const qsizetype plus = time.indexOf(QLatin1Char('+'));
    // A time of the bet history ("14:05:09") has neither an offset nor a fraction to drop.
    static const QRegularExpression plainTime(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    // "14:05:33+0100" becomes "14:05:33(GMT +0100)". With no plus, "14:05:33.123Z" loses its last
    // five characters and leaves "14:05:33". The plain form is tested before that cut, which would
    // otherwise shorten it to "14:", and a text of five characters or fewer stands.
    rows.time = {QStringLiteral("Time placed"), plus >= 0 ? time.left(plus) + QStringLiteral("(GMT +") +
                                                                time.mid(plus + 1) + QStringLiteral(")")
                                                : plainTime.match(time).hasMatch() ? time
                                                : time.size() > 5                  ? time.chopped(5)
                                                                                   : time};
    return rows;
}

} // namespace hn::betslip
