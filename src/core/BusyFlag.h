#pragma once
// The busy flag: while it is set, tap handlers return at once. The handler that starts a bring-in or a
// request sets it and the presenter that decides the work has ended clears it; every write goes
// through here, and `changed` is emitted only when the flag turns.
#include <QObject>

namespace hn {

class BusyFlag : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    operator bool() const { return m_busy; }
    BusyFlag& operator=(bool busy);

  signals:
    void changed();

  private:
    bool m_busy = false;
};

} // namespace hn
