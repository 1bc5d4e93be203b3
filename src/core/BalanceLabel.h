#pragma once
// A label that shows the bookmaker balance as "£12.50": it changes only when a new balance text
// arrives, and keeps what it shows when the balance goes (a sign-out) or does not read as a number.
#include <QString>

namespace hn {

// "£" and the amount with two decimals, rounded half away from zero, no grouping ("£0.00",
// "£1250.50"): every money text that the bookmaker screens show.
QString moneyText(double amount);

class BalanceLabel {
  public:
    // The label for the shared balance text `amount`, which is null while signed out.
    const QString& show(const QString& amount);
    const QString& text() const { return m_text; }

  private:
    QString m_previous; // the trimmed balance text last shown
    QString m_text;
};

} // namespace hn
