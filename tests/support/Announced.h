#pragma once
// Records which of an object's properties announced a change, by the property's NOTIFY signal, so a
// test can say that exactly the values that moved were announced.
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

namespace hn::test {

class Announced {
  public:
    explicit Announced(QObject* object) {
        const QMetaObject* meta = object->metaObject();
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (!p.hasNotifySignal()) continue;
            m_spies.push_back(
                {QString::fromLatin1(p.name()), std::make_unique<QSignalSpy>(object, p.notifySignal())});
        }
    }

    // The properties announced since the last take, each once for each announcement, in declaration order.
    QStringList take() {
        QStringList names;
        for (auto& [name, spy] : m_spies) {
            for (qsizetype i = 0; i < spy->count(); ++i)
                names << name;
            spy->clear();
        }
        return names;
    }

  private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace hn::test
