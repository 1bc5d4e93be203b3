#include "core/PropertyNotifier.h"

#include <QMetaMethod>

namespace hn {

PropertyNotifier::PropertyNotifier(QObject* owner, std::initializer_list<const char*> names)
    : m_owner(owner) {
    m_watched.reserve(names.size());
    for (const char* name : names)
        m_watched.push_back({name, {}, {}});
}

void PropertyNotifier::start() {
    // Resolved here rather than in the constructor: a notifier is a member, built before its owner's
    // meta-object can be asked for the owner's own type.
    const QMetaObject* meta = m_owner->metaObject();
    for (Watched& w : m_watched) {
        const int index = meta->indexOfProperty(w.name);
        if (index < 0) qFatal("PropertyNotifier: %s has no property %s", meta->className(), w.name);
        w.property = meta->property(index);
        if (!w.property.hasNotifySignal() || w.property.notifySignal().parameterCount() != 0)
            qFatal("PropertyNotifier: %s::%s has no parameterless NOTIFY signal", meta->className(), w.name);
        w.last = w.property.read(m_owner);
    }
    m_started = true;
}

void PropertyNotifier::announce() {
    if (!m_started) return;
    // Every value is read before any signal goes out, so a handler that changes state again sees its own
    // announce() compare against what this one has already taken.
    std::vector<const Watched*> moved;
    for (Watched& w : m_watched) {
        QVariant now = w.property.read(m_owner);
        if (now == w.last) continue;
        w.last = std::move(now);
        moved.push_back(&w);
    }
    for (const Watched* w : moved)
        w->property.notifySignal().invoke(m_owner, Qt::DirectConnection);
}

} // namespace hn
