#pragma once
// The stake as the user types it and the money texts the slip shows, independent of the device's
// locale: parsing a typed stake, the total of a win or each-way bet, and "£" with two decimals.
#include <QString>
#include <optional>

namespace hn::betslip {

// A typed stake as a number: blanks around it, an optional sign, digits with an optional decimal
// point and exponent, and commas only where they group the whole part in threes ("1,250.50").
// Nothing for an empty text, any other character, a comma that does not group three digits
// ("2,50") or a value that is not finite.
std::optional<double> parseStake(const QString& text);

// The total of all lines: twice the stake of an each-way bet.
inline double totalStake(double stake, bool eachWay) {
    return eachWay ? 2 * stake : stake;
}

// "£" followed by the amount with two decimals, rounded, no grouping ("£0.00", "£12.50").
QString money(double amount);
// The amount with two decimals and no "£", as it goes to the bookmaker ("10.00").
QString amountText(double amount);
// A stake written back into the field: the shortest general form up to 15 digits ("15", "7.5").
QString stakeFieldText(double stake);

} // namespace hn::betslip
