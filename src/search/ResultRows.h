#pragma once
// The rows of the result list: what each match shows, ten to a page with a show-more item after
// every full page that is not the last.
#include "search/SearchDocument.h"

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <vector>

namespace hn::search {

constexpr int kPageSize = 10;

struct ResultRow {
    int index = 0; // position in the sorted matches
    QString horse;
    QString tag; // "S", "A", "EW" or empty
    QColor tagColour;
    QString day; // "Today: 14:05 Course"
    QString summary;
    int stars = 0; // 1 to 5; 0 for no rating
    QString odds;  // "-" when there is none
};

ResultRow makeResultRow(const SearchRunner& runner, int index);
// The star count shown for a rating text: 0 when empty, unreadable or below 1.
int starsShown(const Text& rating);

// The list as shown: rows, and a show-more item when more remain.
class ResultListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

  public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        IndexRole,
        HorseRole,
        TagRole,
        TagColourRole,
        DayRole,
        SummaryRole,
        StarsRole,
        OddsRole
    };
    struct Item {
        bool more = false;
        ResultRow row;
    };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void clear();
    void append(Item item);
    // Takes the trailing show-more item away, if there is one.
    void removeShowMore();
    const std::vector<Item>& items() const { return m_items; }

  signals:
    void countChanged();

  private:
    std::vector<Item> m_items;
};

} // namespace hn::search
