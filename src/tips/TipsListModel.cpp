/*
 * Serves a flat vector of items to views by role and announces each change with the narrowest
 * signal that fits: a reset, rows inserted or removed, or changed data. The pressed row is kept
 * beside the items and not in them, so the methods that move rows must move that number too.
 */
#include "tips/TipsListModel.h"

namespace hn {

int TipsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

const TipsItem* TipsListModel::at(int row) const {
    // The pointer goes into the vector, so it holds until the rows next change; a row out of
    // range, -1 included, gives null.
    return row >= 0 && row < count() ? &m_items[std::size_t(row)] : nullptr;
}

QVariant TipsListModel::data(const QModelIndex& index, int role) const {
    const TipsItem* item = at(index.row());
    if (!item) return {};
    switch (role) {
    case KindRole:
        return item->kind;
    case TitleRole:
        return item->title;
    case SubtitleRole:
        return item->subtitle;
    case DetailRole:
        return item->detail;
    case ExtraRole:
        return item->extra;
    case ImageRole:
        return item->image;
    case PriceRole:
        return item->price;
    case PriceShownRole:
        return item->priceShown;
    case ColourRole:
        return item->colour;
    case ExpandedRole:
        return item->expanded;
    case FirstRole:
        return item->first;
    case VideoRole:
        return item->video;
    case LinesRole:
        return item->lines;
    case PressedRole:
        return index.row() == m_pressed;
    case WonRole:
        return item->won;
    default:
        return {};
    }
}

QHash<int, QByteArray> TipsListModel::roleNames() const {
    return {{KindRole, "kind"},         {TitleRole, "title"},           {SubtitleRole, "subtitle"},
            {DetailRole, "detail"},     {ExtraRole, "extra"},           {ImageRole, "image"},
            {PriceRole, "price"},       {PriceShownRole, "priceShown"}, {ColourRole, "colour"},
            {ExpandedRole, "expanded"}, {FirstRole, "first"},           {VideoRole, "video"},
            {LinesRole, "lines"},       {PressedRole, "pressed"},       {WonRole, "won"}};
}

// "1st of 9" yields the digits "1" and is a win, "10th" yields 10 and is not; a text that does not
// start with a digit is not a win either.
bool FinishedFirst(const QString& position) {
    const QString place = position.trimmed();
    qsizetype digits = 0;
    while (digits < place.size() && place.at(digits).isDigit())
        ++digits;
    return digits > 0 && place.left(digits).toInt() == 1;
}

void TipsListModel::apply(std::vector<TipsItem> items) {
    beginResetModel();
    m_items = std::move(items);
    m_pressed = -1;
    endResetModel();
    emit countChanged();
}

void TipsListModel::append(std::vector<TipsItem> items) {
    insertAt(count(), std::move(items));
}

void TipsListModel::insertAt(int row, std::vector<TipsItem> items) {
    if (items.empty() || row < 0 || row > count()) return;
    // Qt wants the last new row, not one past it: 3 items at row 2 are rows 2 to 4.
    beginInsertRows({}, row, row + int(items.size()) - 1);
    m_items.insert(m_items.begin() + row, std::make_move_iterator(items.begin()),
                   std::make_move_iterator(items.end()));
    if (m_pressed >= row) m_pressed += int(items.size());
    endInsertRows();
    emit countChanged();
}

void TipsListModel::replaceAt(int row, TipsItem item) {
    if (!at(row)) return;
    m_items[std::size_t(row)] = std::move(item);
    emit dataChanged(index(row), index(row));
}

void TipsListModel::removeAt(int row, int count) {
    // Cut to what the list still holds from that row: 5 from row 8 of 10 becomes 2.
    count = std::min(count, this->count() - row);
    if (!at(row) || count < 1) return;
    beginRemoveRows({}, row, row + count - 1);
    m_items.erase(m_items.begin() + row, m_items.begin() + row + count);
    // Pressed row 7 becomes 5 when rows 3 and 4 go; a pressed row among those removed is
    // forgotten.
    if (m_pressed >= row + count)
        m_pressed -= count;
    else if (m_pressed >= row)
        m_pressed = -1;
    endRemoveRows();
    emit countChanged();
}

void TipsListModel::setPressed(int row) {
    if (row == m_pressed) return;
    // The number changes before the signals, because views answer them by reading PressedRole
    // again.
    const int before = std::exchange(m_pressed, row);
    for (int r : {before, row})
        if (at(r)) emit dataChanged(index(r), index(r), {PressedRole});
}

} // namespace hn
