#pragma once
// The busy flag: while it is set, tap handlers return at once. It has one owner at a time: the handler
// that starts a bring-in or a request takes a hold, the work carries it (handing it on to the screen
// that will end it, when that is another one) and ends it when the work ends or fails. Ending a hold
// that is no longer the flag's owner does nothing, and a hold that is dropped ends with the work that
// dropped it, so a failed path cannot leave the flag set. `changed` is emitted only when the flag turns.
#include <QObject>
#include <QPointer>

namespace hn {

class BusyFlag : public QObject {
    Q_OBJECT

  public:
    // A move-only claim on the flag. An empty hold (default, moved from, or ended) owns nothing.
    class Hold {
      public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { end(); }

        // True while this hold is the one keeping the flag set.
        bool held() const;
        // Clears the flag when this hold owns it; does nothing otherwise. The hold is empty afterwards.
        void end();

      private:
        friend class BusyFlag;
        Hold(BusyFlag* flag, quint64 id) : m_flag(flag), m_id(id) {}
        QPointer<BusyFlag> m_flag;
        quint64 m_id = 0;
    };

    using QObject::QObject;

    operator bool() const { return m_owner != 0; }
    // Sets the flag and makes the returned hold its owner. Taken while the flag is set, the new hold
    // takes the flag over (no change is announced) and the earlier hold's end does nothing.
    [[nodiscard]] Hold hold();

    // Clears the flag whichever hold owns it. Only for the finishes that end every piece of work in
    // flight: a screen's bring-in, a page or panel closing, the bookmaker client's operations. The
    // hold that set the flag is left empty of the flag; its later end does nothing.
    void endAny();

  signals:
    void changed();

  private:
    void release(quint64 id);
    quint64 m_owner = 0;
    quint64 m_next = 1;
};

} // namespace hn
