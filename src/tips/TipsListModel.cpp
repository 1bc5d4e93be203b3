#include "tips/TipsListModel.h"

namespace hn {

int TipsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

const TipsItem* TipsListModel::at(int row) const {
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
    default:
        return {};
    }
}

QHash<int, QByteArray> TipsListModel::roleNames() const {
    return {{KindRole, "kind"},         {TitleRole, "title"},           {SubtitleRole, "subtitle"},
            {DetailRole, "detail"},     {ExtraRole, "extra"},           {ImageRole, "image"},
            {PriceRole, "price"},       {PriceShownRole, "priceShown"}, {ColourRole, "colour"},
            {ExpandedRole, "expanded"}, {FirstRole, "first"},           {VideoRole, "video"},
            {LinesRole, "lines"},       {PressedRole, "pressed"}};
}

void TipsListModel::apply(std::vector<TipsItem> items) {
    beginResetModel();
    m_items = std::move(items);
    m_pressed = -1;
    endResetModel();
    emit countChanged();
}

void TipsListModel::append(std::vector<TipsItem> items) {
    if (items.empty()) return;
    beginInsertRows({}, count(), count() + int(items.size()) - 1);
    for (TipsItem& item : items)
        m_items.push_back(std::move(item));
    endInsertRows();
    emit countChanged();
}

void TipsListModel::removeAt(int row) {
    if (!at(row)) return;
    beginRemoveRows({}, row, row);
    m_items.erase(m_items.begin() + row);
    endRemoveRows();
    emit countChanged();
}

void TipsListModel::setPressed(int row) {
    if (row == m_pressed) return;
    const int before = std::exchange(m_pressed, row);
    for (int r : {before, row})
        if (at(r)) emit dataChanged(index(r), index(r), {PressedRole});
}

} // namespace hn
