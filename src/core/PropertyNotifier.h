#pragma once
// Gives each property a view binds its own change signal: announce() reads the watched properties and emits
// the NOTIFY signal of each one whose value differs from the one it last announced, and no other.
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

#include <initializer_list>
#include <vector>

namespace hn {

class PropertyNotifier {
  public:
    // names: properties of owner, each with its own parameterless NOTIFY signal.
    PropertyNotifier(QObject* owner, std::initializer_list<const char*> names);

    // Takes the values as they stand; called once the owner is built. Until then announce() does nothing.
    void start();
    // Emits the signal of each watched property whose value changed since the last announce() or start().
    void announce();

  private:
    struct Watched {
        const char* name;
        QMetaProperty property;
        QVariant last;
    };
    QObject* m_owner;
    std::vector<Watched> m_watched;
    bool m_started = false;
};

} // namespace hn
