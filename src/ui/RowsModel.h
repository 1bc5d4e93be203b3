#pragma once
// A list model of rows whose columns are named roles, held as maps from role name to value. A
// presenter fills it whole, or redraws one row without resetting the view's scroll position.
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

    // Replaces every row and resets the view.
    void reset(std::vector<QVariantMap> rows);
    // As reset, except that the same number of rows is redrawn in place, so the view keeps its
    // scroll position.
    void update(std::vector<QVariantMap> rows);
    void replace(int row, QVariantMap values);
    const QVariantMap& at(int row) const { return m_rows.at(std::size_t(row)); }
    const std::vector<QVariantMap>& rows() const { return m_rows; }
    Q_INVOKABLE QVariant get(int row, const QString& role) const;

  signals:
    void countChanged();

  private:
    QStringList m_roles;
    std::vector<QVariantMap> m_rows;
};

} // namespace hn
