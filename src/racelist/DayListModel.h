#pragma once
// The day picker's entries: the feed's menu days with the one on screen marked.
#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace hn {

class DayListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the race list presenter")
  public:
    enum Role { DescriptionRole = Qt::UserRole + 1, SelectedRole, MenuIndexRole };
    struct Day {
        QString description;
        int dayValue = 0;
        bool operator==(const Day&) const = default;
    };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the entries; equal entries are kept, so an open picker does not redraw.
    void apply(std::vector<Day> days);
    // Marks the entry at `row`; -1 marks none.
    void select(int row);
    int selected() const { return m_selected; }
    const std::vector<Day>& days() const { return m_days; }

  private:
    std::vector<Day> m_days;
    int m_selected = -1;
};

} // namespace hn
