/*
 * Serves the day entries to a view and tracks which row is selected. New entries of the same count
 * are swapped in place and keep the selection; a different count resets the model and clears it,
 * so the caller must select again after that.
 */
#include "racelist/DayListModel.h"

namespace hn {

int DayListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_days.size());
}

QVariant DayListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_days.size())) return {};
    switch (role) {
    case DescriptionRole:
        return m_days[std::size_t(index.row())].description;
    case SelectedRole:
        return index.row() == m_selected;
    case MenuIndexRole:
        return index.row();
    default:
        return {};
    }
}

QHash<int, QByteArray> DayListModel::roleNames() const {
    return {{DescriptionRole, "description"}, {SelectedRole, "selected"}, {MenuIndexRole, "menuIndex"}};
}

void DayListModel::apply(std::vector<Day> days) {
    if (days == m_days) return;
    if (days.size() == m_days.size()) {
        m_days = std::move(days);
        // Two empty lists compare equal and have already returned, so row 0 exists here. Naming no
        // roles refreshes them all.
        emit dataChanged(index(0), index(int(m_days.size()) - 1));
        return;
    }
    beginResetModel();
    m_days = std::move(days);
    m_selected = -1;
    endResetModel();
}

void DayListModel::select(int row) {
    if (row == m_selected) return;
    // The new row is stored before the signals go out, because views read SelectedRole back
    // through data(). A row out of range is stored too, and simply marks no entry.
    const int before = std::exchange(m_selected, row);
    if (before >= 0 && before < int(m_days.size()))
        emit dataChanged(index(before), index(before), {SelectedRole});
    if (row >= 0 && row < int(m_days.size())) emit dataChanged(index(row), index(row), {SelectedRole});
}

} // namespace hn
