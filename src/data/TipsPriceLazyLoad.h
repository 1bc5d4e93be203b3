#pragma once
// The price cell of a tip: shows "-" until a price is handed to it, and holds the selection.
#include <QString>

namespace hn {

// A component a price cell may point at; it holds and does nothing.
class GetTipsOdds {};

class TipsPriceLazyLoad {
  public:
    // Keeps the selection; the shown price does not change.
    void StartLazyLoading(const QString& _courseName, const QString& _bmRaceId, const QString& _bmOutcomeId);
    // Shows the price, or "-" for the empty text.
    void FinalizeOddsValue(const QString& _oddsValue);

    QString PriceText() const { return oddsText_; }
    QString CourseName() const { return courseName_; }
    QString BmRaceId() const { return bmRaceId_; }
    QString BmOutcomeId() const { return bmOutcomeId_; }
    bool IsBestPriceGuranteed() const { return bestPriceGuaranteed_; }
    void SetBestPriceGuranteed(bool _val) { bestPriceGuaranteed_ = _val; }

    // `key` without its decimal digits.
    static QString RemoveDigits(const QString& key);

  private:
    QString courseName_;
    QString bmRaceId_;
    QString bmOutcomeId_;
    QString oddsText_ = QStringLiteral("-");
    bool bestPriceGuaranteed_ = false;
};

} // namespace hn
