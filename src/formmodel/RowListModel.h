#pragma once
// A list model of rows held as maps from role name to value, so a presenter can redraw one row
// without resetting the view's scroll position.

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace hoofnote::formmodel {

class RowListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCountValue NOTIFY countChanged)

  public:
    RowListModel(QStringList roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(QList<QVariantMap> rows);
    void setRow(int row, QVariantMap values);
    const QList<QVariantMap>& rows() const { return m_rows; }
    int rowCountValue() const { return int(m_rows.size()); }

  signals:
    void countChanged();

  private:
    QStringList m_roles;
    QList<QVariantMap> m_rows;
};

} // namespace hoofnote::formmodel
