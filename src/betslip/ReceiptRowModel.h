#pragma once
// The receipt's caption and value rows as the view draws them, each with the object names of its
// two texts.
#include "betslip/ReceiptText.h"

#include <QAbstractListModel>
#include <vector>

namespace hn::betslip {

class ReceiptRowModel : public QAbstractListModel {
    Q_OBJECT
  public:
    struct Item {
        QString name; // of the value text
        ReceiptRow row;
        QString labelName; // of the caption text, where it has one
    };
    enum Role { NameRole = Qt::UserRole + 1, LabelRole, ValueRole, LabelNameRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Keeps the rows that are present, in order.
    void reset(const std::vector<Item>& items);
    const std::vector<Item>& items() const { return m_items; }

  private:
    std::vector<Item> m_items;
};

} // namespace hn::betslip
