/*
 * Feeds the filter panel one row per criteria group: its caption and, under OptionsRole, a list of
 * maps describing the buttons. Names and captions come from the option table, while the selected
 * state and the meeting's label and colours come from the OptionLooks held by reference. Those
 * looks must outlive the model, and nothing here watches them, so whoever changes them must call
 * refresh().
 */
#include "search/CriteriaModel.h"

#include <QVariantList>
#include <QVariantMap>

namespace hn::search {

namespace {
QString text(std::string_view view) {
    return QString::fromLatin1(view.data(), qsizetype(view.size()));
}
} // namespace

CriteriaModel::CriteriaModel(const OptionLooks& looks, QObject* parent)
    : QAbstractListModel(parent), m_looks(looks) {}

int CriteriaModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(criteriaGroups().size());
}

QVariant CriteriaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const CriteriaGroup& group = criteriaGroups()[size_t(index.row())];
    if (role == CaptionRole) return text(group.caption);
    if (role != OptionsRole) return {};
    QVariantList list;
    for (int k : group.options) {
        const Option& option = *optionAt(k);
        QVariantMap entry{{QStringLiteral("name"), text(option.button)},
                          {QStringLiteral("caption"), text(option.caption)},
                          {QStringLiteral("selected"), m_looks.selected[size_t(k)]},
                          {QStringLiteral("wide"), option.kind == OptionKind::Big}};
        if (option.kind == OptionKind::Meeting) {
            entry[QStringLiteral("caption")] = m_looks.meetingLabel;
            // Replaces the slot's own flag: the meeting counts as selected as soon as its fill is
            // not white.
            entry[QStringLiteral("selected")] = m_looks.meetingFill != QColor(255, 255, 255);
            entry[QStringLiteral("textColour")] = m_looks.meetingText;
            entry[QStringLiteral("fillColour")] = m_looks.meetingFill;
            entry[QStringLiteral("wide")] = true;
        }
        list << entry;
    }
    // The group whose first option is 7 gets one more button, which stands for the 1- and 2-star
    // choices and takes its caption from the last look set.
    if (group.options.front() == 7) {
        using S = OptionLooks::StarOther;
        const S look = m_looks.starOther;
        list << QVariantMap{{QStringLiteral("name"), QStringLiteral("btnStarOther")},
                            {QStringLiteral("caption"), look == S::OneStar    ? QStringLiteral("1 star")
                                                        : look == S::TwoStars ? QStringLiteral("2 stars")
                                                                              : QStringLiteral("Other")},
                            {QStringLiteral("selected"), look != S::Other},
                            {QStringLiteral("wide"), false}};
    }
    return list;
}

QHash<int, QByteArray> CriteriaModel::roleNames() const {
    return {{CaptionRole, "caption"}, {OptionsRole, "options"}};
}

void CriteriaModel::refresh() {
    // No roles are named, so views reread all of them; the guard avoids an invalid index of -1.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

} // namespace hn::search
