/*
 * Serves the receipt's rows to a Qt view: reset fills the stored list, and rowCount and data read
 * from it by role.
 */
#include "betslip/ReceiptRowModel.h"

namespace hn::betslip {

int ReceiptRowModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, meaning a row, has no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ReceiptRowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_items.size())) return {};
    const Item& item = m_items[std::size_t(index.row())];
    switch (role) {
    case NameRole:
        return item.name;
    case LabelRole:
        return item.row.label;
    case ValueRole:
        return item.row.value;
    case LabelNameRole:
        return item.labelName;
    case MoneyRole:
        return item.money;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReceiptRowModel::roleNames() const {
    return {{NameRole, "name"},
            {LabelRole, "label"},
            {ValueRole, "value"},
            {LabelNameRole, "labelName"},
            {MoneyRole, "money"}};
}

void ReceiptRowModel::reset(const std::vector<Item>& items) {
    // The list changes only between the begin and end calls, so views drop their old indexes. Rows
    // with an empty caption are left out here, so row numbers count only rows shown.
    beginResetModel();
    m_items.clear();
    for (const Item& item : items)
        if (item.row.present()) m_items.push_back(item);
    endResetModel();
}

} // namespace hn::betslip
