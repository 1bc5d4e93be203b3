/*
 * Serves a flat list of role-to-value maps to a Qt view, with roles numbered from Qt::UserRole in
 * the order of the names given at construction. Changes go through setRows or setRow, which pick
 * the mildest notification that fits.
 */
#include "formmodel/RowListModel.h"

namespace hoofnote::formmodel {

RowListModel::RowListModel(QStringList roles, QObject* parent)
    : QAbstractListModel(parent), m_roles(std::move(roles)) {}

int RowListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
    const int column = role - Qt::UserRole;
    // A role below Qt::UserRole, such as Qt::DisplayRole, gives a negative column and an invalid
    // value.
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roles.size()) return {};
    return m_rows[index.row()].value(m_roles[column]);
}

QHash<int, QByteArray> RowListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i].toUtf8());
    return names;
}

void RowListModel::setRows(QList<QVariantMap> rows) {
    // The same number of rows is redrawn in place, so the view keeps its scroll position.
    if (!rows.isEmpty() && rows.size() == m_rows.size()) {
        m_rows = std::move(rows);
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
        return;
    }
    // Compared before the move below empties `rows`.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges) emit countChanged();
}

void RowListModel::setRow(int row, QVariantMap values) {
    if (row < 0 || row >= m_rows.size()) return;
    m_rows[row] = std::move(values);
    emit dataChanged(index(row), index(row));
}

} // namespace hoofnote::formmodel
