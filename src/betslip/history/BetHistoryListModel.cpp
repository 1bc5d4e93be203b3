/*
 * Holds the bet history's items and serves them to a Qt view by role. reset swaps the whole list,
 * while replace changes one item, for example to expand or collapse a bet. The items are handed
 * over ready made; nothing here fetches or parses.
 */
#include "betslip/history/BetHistoryListModel.h"

#include <QVariantMap>

namespace hn::betslip {

namespace {
// The view tells the row types apart by these strings, so they must stay in step with whatever it
// compares them to.
QString kindName(BetHistoryListModel::Kind kind) {
    switch (kind) {
    case BetHistoryListModel::Kind::Heading:
        return QStringLiteral("heading");
    case BetHistoryListModel::Kind::NoBets:
        return QStringLiteral("noBets");
    case BetHistoryListModel::Kind::Bet:
        return QStringLiteral("bet");
    case BetHistoryListModel::Kind::More:
        return QStringLiteral("more");
    }
    return {};
}
} // namespace

int BetHistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant BetHistoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_items.size())) return {};
    const Item& item = m_items[std::size_t(index.row())];
    switch (role) {
    case KindRole:
        return kindName(item.kind);
    case TextRole:
        return item.text;
    case BetIdRole:
        return item.row.betId;
    case SingleRole:
        return item.row.single;
    case HorseNameRole:
        return item.row.horseName;
    case AmountAndKindRole:
        return item.row.amountAndKind;
    case StatusRole:
        return item.row.status;
    case StatusColorRole:
        return item.row.statusColor;
    case ExpandedRole:
        return item.expanded;
    // The lines are rebuilt as a list of maps on each request, so the view can read "text" and
    // "horse" by key. An item without lines gives an empty list.
    case DetailsRole: {
        QVariantList lines;
        for (const DetailLine& line : item.lines)
            lines.append(
                QVariantMap{{QStringLiteral("text"), line.text}, {QStringLiteral("horse"), line.horseLine}});
        return lines;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> BetHistoryListModel::roleNames() const {
    return {{KindRole, "kind"},           {TextRole, "text"},
            {BetIdRole, "betId"},         {SingleRole, "single"},
            {HorseNameRole, "horseName"}, {AmountAndKindRole, "amountAndKind"},
            {StatusRole, "status"},       {StatusColorRole, "statusColor"},
            {ExpandedRole, "expanded"},   {DetailsRole, "details"}};
}

void BetHistoryListModel::reset(std::vector<Item> items) {
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

void BetHistoryListModel::replace(int index, Item item) {
    // An index outside the list is ignored and no signal is sent.
    if (index < 0 || index >= int(m_items.size())) return;
    m_items[std::size_t(index)] = std::move(item);
    // The parameter hides the inherited index method, hence the this->. Naming no roles in
    // dataChanged marks them all as changed, which a replaced item needs.
    const QModelIndex at = this->index(index);
    emit dataChanged(at, at);
}

} // namespace hn::betslip
