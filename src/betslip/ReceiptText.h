#pragma once
// The rows of the bet receipt, written from the bet as the bookmaker accepted it.
#include <QString>

namespace hn::betslip {

// What the bookmaker's acceptance says of the bet, with the runner and race the slip showed.
struct AcceptedBet {
    QString horseName;
    QString raceLine;    // "14:30 Stanbeck"
    QString price;       // "7/2" or "SP"
    QString winPlaceRef; // "WIN" or "EACH_WAY"
    QString stake;       // the total as the bookmaker wrote it
    QString payout = QStringLiteral("0.00");
    QString offerId = QStringLiteral("0");
    QString offerValue = QStringLiteral("0.00");
    QString betId;
    // Date "T" time, then "+" and the offset when there is one; the bet history's "HH:mm:ss" stands whole.
    QString date;
};

// One row: its caption and its value, drawn apart or read as "caption: value". A row without a
// caption is not on the receipt.
struct ReceiptRow {
    QString label;
    QString value;

    bool present() const { return !label.isEmpty(); }
    QString text() const { return present() ? label + QStringLiteral(": ") + value : QString(); }
};

struct ReceiptRows {
    QString horse, race;
    ReceiptRow price, betType, unitStake, totalStake, estimatedReturn, freeBet, betId, date, time;
};

ReceiptRows receiptRows(const AcceptedBet& bet);

} // namespace hn::betslip
