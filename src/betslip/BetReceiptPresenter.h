#pragma once
// The bet receipt on both orientations: the rows of the accepted bet, and the close that returns to
// where the slip was opened from.
#include "betslip/ReceiptText.h"
#include "platform/Activity.h"
#include "platform/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace hn {
class AppContext;
}

namespace hn::betslip {

class BetSlipHost;

class BetReceiptPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool closeShown READ closeShown NOTIFY changed)
    Q_PROPERTY(QString horse READ horse NOTIFY changed)
    Q_PROPERTY(QString race READ race NOTIFY changed)
    Q_PROPERTY(QString price READ price NOTIFY changed)
    Q_PROPERTY(QString betType READ betType NOTIFY changed)
    Q_PROPERTY(QString unitStake READ unitStake NOTIFY changed)
    Q_PROPERTY(QString totalStake READ totalStake NOTIFY changed)
    Q_PROPERTY(QString estimatedReturn READ estimatedReturn NOTIFY changed)
    Q_PROPERTY(QString freeBet READ freeBet NOTIFY changed)
    Q_PROPERTY(QString betId READ betId NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString time READ time NOTIFY changed)

  public:
    BetReceiptPresenter(AppContext& context, BetSlipHost& host, QObject* parent = nullptr);

    // Shows the accepted bet; a receipt already shown is not refilled.
    void BringInBetReceiptPanel(const AcceptedBet& bet);
    void DismissBetReceiptPanel();
    void SetBetReceiptCloseShown(bool shown);

    Q_INVOKABLE void closeClicked();

    bool shown() const { return m_shown; }
    bool closeShown() const { return m_shown && m_closeShown; }
    QString horse() const { return m_rows.horse; }
    QString race() const { return m_rows.race; }
    QString price() const { return m_rows.price; }
    QString betType() const { return m_rows.betType; }
    QString unitStake() const { return m_rows.unitStake; }
    QString totalStake() const { return m_rows.totalStake; }
    QString estimatedReturn() const { return m_rows.estimatedReturn; }
    QString freeBet() const { return m_rows.freeBet; }
    QString betId() const { return m_rows.betId; }
    QString date() const { return m_rows.date; }
    QString time() const { return m_rows.time; }

  signals:
    void changed();

  private:
    AppContext& m_context;
    BetSlipHost& m_host;
    ReceiptRows m_rows;
    bool m_shown = false;
    bool m_closeShown = true;
    Task<void> bringInTask();

    Activity::Token m_transition;
    TaskScope m_tasks;
};

} // namespace hn::betslip
