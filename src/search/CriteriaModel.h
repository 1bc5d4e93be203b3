#pragma once
// The criteria lines of the filter panel: a caption and its option buttons with their looks.
#include "search/SearchOptions.h"

#include <QAbstractListModel>
#include <QColor>
#include <array>

namespace hn::search {

// How each button looks. A button's look is its own state: the other-odds selector can unselect
// the price buttons while their criteria stay on.
struct OptionLooks {
    enum class StarOther { Other, OneStar, TwoStars };
    std::array<bool, kOptionSlots> selected{};
    StarOther starOther = StarOther::Other;
    // The star selector shows "Star1" (to choose) or "Star1dis" (to clear); the same for 2 stars.
    bool star1Choosable = true;
    bool star2Choosable = true;
    QString meetingLabel = QStringLiteral("All meetings");
    QColor meetingText{0, 0, 0};
    QColor meetingFill{255, 255, 255};
};

class CriteriaModel : public QAbstractListModel {
    Q_OBJECT
  public:
    enum Role { CaptionRole = Qt::UserRole + 1, OptionsRole };
    explicit CriteriaModel(const OptionLooks& looks, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The looks changed: every line is drawn again.
    void refresh();

  private:
    const OptionLooks& m_looks;
};

} // namespace hn::search
