#pragma once
// The race list's rows with named roles. A new set of rows is applied in place: rows that stayed
// are updated, rows that went are removed and new ones inserted, so a refresh neither resets the
// view nor moves its scroll position.
#include "racelist/RaceRows.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace hn {

class RaceListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the race list presenter")
  public:
    enum Role {
        ItemTypeRole = Qt::UserRole + 1,
        CourseRole,
        ExpandedRole,
        RaceIndexRole,
        RowKindRole,
        TimeRole,
        RaceCourseRole,
        TitleRole,
        CaptionRole,
        TipsRole,
        ResultsRole,
        PressedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<RaceListItem>& items() const { return m_items; }
    // Applies the new rows with the fewest changes; a reset only when surviving rows changed order.
    void apply(std::vector<RaceListItem> items);
    // The row that shows its pressed look, by key; empty for none.
    void setPressed(const QString& key);
    // How many resets `apply` has made; a refresh that keeps its rows makes none.
    int resets() const { return m_resets; }

  private:
    std::vector<RaceListItem> m_items;
    QString m_pressed;
    int m_resets = 0;
};

} // namespace hn
