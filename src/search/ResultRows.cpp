/*
 * Builds the display row of a matched runner and keeps such rows in a flat list model, where an
 * item flagged as more stands for the show-more entry. makeResultRow fills a row from the runner's
 * texts, append puts it at the end inside an Item, and the view reads it back by role. Each change
 * to the list is framed by the model's begin and end calls and then emits countChanged.
 */
#include "search/ResultRows.h"

#include "data/HexColor.h"

namespace hn::search {

// Fractions are cut, not rounded: "4.5" shows 4 stars and "0.9" none. An unreadable text converts
// to 0 and so shows none as well.
int starsShown(const Text& rating) {
    if (!rating || rating->isEmpty()) return 0;
    const double r = rating->toDouble();
    if (r >= 5) return 5;
    if (r >= 1) return int(r);
    return 0;
}

ResultRow makeResultRow(const SearchRunner& runner, int index) {
    ResultRow row;
    row.index = index;
    row.horse = runner.text(Key::horseName);
    row.tagColour = HexToColor(runner[Key::chance_colour]);
    const QString chance = runner.text(Key::chance);
    // The text must match exactly; any other chance, an empty one included, leaves the tag empty
    // and replaces the colour set above with white.
    if (chance == QLatin1String("Selection"))
        row.tag = QStringLiteral("S");
    else if (chance == QLatin1String("Alternative"))
        row.tag = QStringLiteral("A");
    else if (chance == QLatin1String("Each-way"))
        row.tag = QStringLiteral("EW");
    else
        row.tagColour = QColor(255, 255, 255);
    // An absent day is unequal to "0", so it reads "Tomorrow" like each other value.
    const bool today = runner[Key::dayValue] == QStringLiteral("0");
    row.day = (today ? QStringLiteral("Today") : QStringLiteral("Tomorrow")) + QStringLiteral(": ") +
              runner.text(Key::time) + QLatin1Char(' ') + runner.text(Key::course);
    row.summary = runner.text(Key::summary);
    row.stars = starsShown(runner[Key::starRating]);
    const QString odds = runner.text(Key::odds);
    row.odds = odds.isEmpty() ? QStringLiteral("-") : odds;
    return row;
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_items.size())) return {};
    const Item& item = m_items[size_t(index.row())];
    switch (role) {
    case KindRole:
        return item.more ? QStringLiteral("more") : QStringLiteral("row");
    case IndexRole:
        return item.row.index;
    case HorseRole:
        return item.row.horse;
    case TagRole:
        return item.row.tag;
    case TagColourRole:
        return item.row.tagColour;
    case DayRole:
        return item.row.day;
    case SummaryRole:
        return item.row.summary;
    case StarsRole:
        return item.row.stars;
    case OddsRole:
        return item.row.odds;
    default:
        return {};
    }
}

QHash<int, QByteArray> ResultListModel::roleNames() const {
    return {{KindRole, "kind"},       {IndexRole, "resultIndex"},   {HorseRole, "horse"},
            {TagRole, "tag"},         {TagColourRole, "tagColour"}, {DayRole, "day"},
            {SummaryRole, "summary"}, {StarsRole, "stars"},         {OddsRole, "odds"}};
}

void ResultListModel::clear() {
    if (m_items.empty()) return;
    beginResetModel();
    m_items.clear();
    endResetModel();
    emit countChanged();
}

void ResultListModel::append(Item item) {
    // Taken before push_back, since beginInsertRows wants the row the item will get: after ten
    // rows that is 10.
    const int at = int(m_items.size());
    beginInsertRows({}, at, at);
    m_items.push_back(std::move(item));
    endInsertRows();
    emit countChanged();
}

void ResultListModel::removeShowMore() {
    // Looks at the last item alone, so call this before appending the next page.
    if (m_items.empty() || !m_items.back().more) return;
    const int at = int(m_items.size()) - 1;
    beginRemoveRows({}, at, at);
    m_items.pop_back();
    endRemoveRows();
    emit countChanged();
}

} // namespace hn::search
