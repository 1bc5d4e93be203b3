#pragma once
// A list model of rows whose columns are named roles; the screens of the card fill it whole or
// replace one row.
#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace hn {

class RowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a presenter")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

  public:
    RowsModel(QStringList roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<QVariantMap> rows);
    void replace(int row, QVariantMap values);
    const QVariantMap& at(int row) const { return m_rows.at(std::size_t(row)); }
    Q_INVOKABLE QVariant get(int row, const QString& role) const;

  signals:
    void countChanged();

  private:
    QStringList m_roles;
    std::vector<QVariantMap> m_rows;
};

} // namespace hn
