#pragma once
// The rows of the bet history list: a heading, one row per horse-racing bet (collapsed or showing its
// detail lines) and the More item; or only the no-bets item.
#include "betslip/HistoryText.h"

#include <QAbstractListModel>
#include <vector>

namespace hn::betslip {

class BetHistoryListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    enum class Kind { Heading, NoBets, Bet, More };
    struct Item {
        Kind kind = Kind::Bet;
        QString text; // heading, no-bets text or More label
        HistoryRow row;
        bool expanded = false;
        std::vector<DetailLine> lines; // filled while expanded
    };
    enum Role {
        KindRole = Qt::UserRole + 1,
        TextRole,
        BetIdRole,
        SingleRole,
        HorseNameRole,
        AmountAndKindRole,
        StatusRole,
        StatusColorRole,
        ExpandedRole,
        DetailsRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<Item> items);
    // Replaces one row in place; the others keep their positions.
    void replace(int index, Item item);
    const std::vector<Item>& items() const { return m_items; }

  private:
    std::vector<Item> m_items;
};

} // namespace hn::betslip
