#pragma once
// The receipt's caption and value rows in the order the view draws them, each with the object names
// of its two texts.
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
        QString labelName;  // of the caption text, where it has one
        bool money = false; // stakes and returns stand out
    };
    enum Role { NameRole = Qt::UserRole + 1, LabelRole, ValueRole, LabelNameRole, MoneyRole };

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
