/*
 * Serves rows of named values to item views. Role numbers are positions in the role list counted
 * from Qt::UserRole, and data() turns them back into names to look up in the row's map.
 */
#include "ui/RowsModel.h"

namespace hn {

RowsModel::RowsModel(QStringList roles, QObject* parent)
    : QAbstractListModel(parent), m_roles(std::move(roles)) {}

int RowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RowsModel::data(const QModelIndex& index, int role) const {
    const int r = index.row();
    const int column = role - Qt::UserRole;
    // Built-in roles such as Qt::DisplayRole lie below Qt::UserRole, so they give a negative
    // column and an empty value.
    if (r < 0 || r >= int(m_rows.size()) || column < 0 || column >= m_roles.size()) return {};
    return m_rows[std::size_t(r)].value(m_roles[column]);
}

QHash<int, QByteArray> RowsModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i].toUtf8());
    return names;
}

void RowsModel::reset(std::vector<QVariantMap> rows) {
    // Compared before the move replaces the old rows; the signal waits until the reset has ended.
    const bool countChange = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChange) emit countChanged();
}

void RowsModel::update(std::vector<QVariantMap> rows) {
    // An empty list goes through reset, as it has no first and last index to report.
    if (!rows.empty() && rows.size() == m_rows.size()) {
        m_rows = std::move(rows);
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    reset(std::move(rows));
}

void RowsModel::replace(int row, QVariantMap values) {
    if (row < 0 || row >= int(m_rows.size())) return;
    m_rows[std::size_t(row)] = std::move(values);
    emit dataChanged(index(row), index(row));
}

QVariant RowsModel::get(int row, const QString& role) const {
    if (row < 0 || row >= int(m_rows.size())) return {};
    return m_rows[std::size_t(row)].value(role);
}

} // namespace hn
