#pragma once
// The bet receipt on both orientations: the rows of the accepted bet, and the close that returns to
// where the slip was opened from and takes the receipt down.
#include "betslip/ReceiptRowModel.h"
#include "betslip/ReceiptText.h"
#include "core/PropertyNotifier.h"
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
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool closeShown READ closeShown NOTIFY closeShownChanged)
    Q_PROPERTY(QString horse READ horse NOTIFY horseChanged)
    Q_PROPERTY(QString race READ race NOTIFY raceChanged)
    // Under the runner and race: price, type, unit and total stake, estimated return, the free bet
    // used when one was, the bet id and when it was placed.
    Q_PROPERTY(QAbstractListModel* rows READ rows CONSTANT)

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
    QAbstractListModel* rows() { return &m_rowModel; }
    const ReceiptRowModel& rowModel() const { return m_rowModel; }

  signals:
    void shownChanged();
    void closeShownChanged();
    void horseChanged();
    void raceChanged();

  private:
    AppContext& m_context;
    BetSlipHost& m_host;
    ReceiptRows m_rows;
    ReceiptRowModel m_rowModel;
    bool m_shown = false;
    bool m_closeShown = true;
    Task<void> bringInTask();

    Activity::Token m_transition;
    TaskScope m_tasks;

  private:
    PropertyNotifier m_notify{this, {"shown", "closeShown", "horse", "race"}};
};

} // namespace hn::betslip
