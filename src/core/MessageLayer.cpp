/*
 * Holds one list row for each panel name: raising fills the row and shows it, lowering only marks
 * it hidden, and a press goes to the function given with the latest raise. Rows are appended and
 * stay, so a panel keeps its row number for the layer's lifetime. Change signals go out after the
 * slot is updated, so a listener that asks back reads the new state.
 */
#include "core/MessageLayer.h"

namespace hn {
namespace {
bool sameTexts(const MessagePanel& a, const MessagePanel& b) {
    return a.heading == b.heading && a.message == b.message && a.buttons == b.buttons &&
           a.buttonPrefix == b.buttonPrefix && a.foot == b.foot && a.buttonNames == b.buttonNames &&
           a.card == b.card && a.logo == b.logo;
}
} // namespace

// A panel is made on its first raise and kept, so that its view can fade it out when it goes.
struct MessageLayer::Slot {
    Slot(Clock* clock, Activity* activity) : transition(clock, activity) {}
    MessagePanel panel;
    std::function<void(int)> pressed;
    bool shown = false;
    // Raise order: a later panel stands over an earlier one.
    int order = 0;
    Transition transition;
};

MessageLayer::MessageLayer(Clock* clock, Activity* activity, QObject* parent)
    : QAbstractListModel(parent), m_clock(clock), m_activity(activity) {}

MessageLayer::~MessageLayer() = default;

// Also finds a panel that has been lowered, so callers that care must check shown themselves. Null
// means the name was never raised.
MessageLayer::Slot* MessageLayer::find(const QString& name) const {
    for (const auto& slot : m_slots)
        if (slot->panel.name == name) return slot.get();
    return nullptr;
}

void MessageLayer::changedRow(const Slot& slot) {
    for (std::size_t row = 0; row < m_slots.size(); ++row) {
        // Matched by address, so the slot must be one held in m_slots; the unique_ptr keeps that
        // address fixed while the vector grows.
        if (m_slots[row].get() != &slot) continue;
        const QModelIndex at = index(int(row));
        // No role list is given, which tells views that any role of the row may have changed.
        emit dataChanged(at, at);
    }
    emit panelChanged(slot.panel.name);
}

void MessageLayer::raise(const MessagePanel& panel, std::function<void(int)> pressed) {
    // footShown is worked out over all slots, so it is compared before and after. With two foot
    // panels up, lowering one leaves it true and nothing is emitted.
    const bool footBefore = footShown();
    Slot* slot = find(panel.name);
    if (!slot) {
        // The new row goes at the end: with two slots held, first and last are both 2.
        beginInsertRows(QModelIndex(), int(m_slots.size()), int(m_slots.size()));
        m_slots.push_back(std::make_unique<Slot>(m_clock, m_activity));
        slot = m_slots.back().get();
        // The name is set before endInsertRows, because views may read the new row as soon as that
        // call announces it.
        slot->panel.name = panel.name;
        endInsertRows();
    }
    // Must be taken before the panel is overwritten. A hidden panel counts as changed even with
    // equal texts, since its shown role is about to flip.
    const bool same = slot->shown && sameTexts(slot->panel, panel);
    slot->panel = panel;
    slot->pressed = std::move(pressed);
    if (!slot->shown) {
        slot->shown = true;
        // Only a panel that was down gets a new place. If A has 1 and B has 2, raising A again
        // while it is up leaves it at 1; after a lower it would come back with 3.
        slot->order = ++m_raises;
        slot->transition.run(QStringLiteral("message ") + panel.name);
    }
    // A panel raised again as it stands announces nothing.
    if (!same) changedRow(*slot);
    if (footShown() != footBefore) emit footShownChanged();
}

bool MessageLayer::lower(const QString& name) {
    Slot* slot = find(name);
    if (!slot || !slot->shown) return false;
    const bool footBefore = footShown();
    // The texts stay in the slot, so panel() can still answer for a lowered name.
    slot->shown = false;
    slot->transition.run(QStringLiteral("message ") + name);
    changedRow(*slot);
    if (footShown() != footBefore) emit footShownChanged();
    return true;
}

bool MessageLayer::isShown(const QString& name) const {
    const Slot* slot = find(name);
    return slot && slot->shown;
}

MessagePanel MessageLayer::panel(const QString& name) const {
    const Slot* slot = find(name);
    if (slot) return slot->panel;
    // A name never raised yields a panel with that name and empty texts.
    MessagePanel none;
    none.name = name;
    return none;
}

bool MessageLayer::footShown() const {
    for (const auto& slot : m_slots)
        if (slot->shown && slot->panel.foot) return true;
    return false;
}

void MessageLayer::press(const QString& name, int index) {
    const Slot* slot = find(name);
    if (!slot || !slot->shown || index < 0 || index >= slot->panel.buttons.size()) return;
    // The handler may raise this panel again with another handler: call a copy.
    const std::function<void(int)> pressed = slot->pressed;
    // An empty function may have been passed to raise, and calling one would throw.
    if (pressed) pressed(index);
}

int MessageLayer::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_slots.size());
}

QVariant MessageLayer::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_slots.size())) return {};
    const Slot& slot = *m_slots[std::size_t(index.row())];
    switch (role) {
    case NameRole:
        return slot.panel.name;
    case HeadingRole:
        return slot.panel.heading;
    case MessageRole:
        return slot.panel.message;
    case ButtonsRole:
        return slot.panel.buttons;
    case PrefixRole:
        return slot.panel.buttonPrefix;
    case ShownRole:
        return slot.shown;
    case FootRole:
        return slot.panel.foot;
    case OrderRole:
        return slot.order;
    case ButtonNamesRole:
        return slot.panel.buttonNames;
    case CardRole:
        return slot.panel.card;
    case LogoRole:
        return slot.panel.logo;
    case WayOutOnlyRole:
        return slot.panel.wayOutOnly;
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageLayer::roleNames() const {
    return {{NameRole, "name"},       {HeadingRole, "heading"}, {MessageRole, "message"},
            {ButtonsRole, "buttons"}, {PrefixRole, "prefix"},   {ShownRole, "shown"},
            {FootRole, "foot"},       {OrderRole, "order"},     {ButtonNamesRole, "buttonNames"},
            {CardRole, "card"},       {LogoRole, "logo"},       {WayOutOnlyRole, "wayOutOnly"}};
}

} // namespace hn
