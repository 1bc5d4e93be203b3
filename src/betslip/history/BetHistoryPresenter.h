#pragma once
// The "BET HISTORY" panel on both orientations: the seven-day window from the server time, the
// bookmaker's fetches for a first look, a refresh and "Show More", and the list whose rows open into
// their details and close again.
#include "betslip/history/BetHistoryListModel.h"
#include "core/BusyFlag.h"
#include "core/PropertyNotifier.h"
#include "platform/Activity.h"
#include "platform/Task.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace hn {
class AppContext;
class BetSlipPort;
class SingletonDataClass;
namespace bookmaker {
class BookmakerClient;
}
} // namespace hn

namespace hn::betslip {

class BetHistoryHost;

class BetHistoryPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool refreshShown READ refreshShown NOTIFY refreshShownChanged)
    Q_PROPERTY(QString moreLabel READ moreLabel NOTIFY moreLabelChanged)
    // The fixed More button under the list, shown only when the window holds no bets at all.
    Q_PROPERTY(bool fixedMoreShown READ fixedMoreShown NOTIFY fixedMoreShownChanged)
    Q_PROPERTY(QAbstractListModel* rows READ rows CONSTANT)
    // Kept across a turn, as a fraction of the scrollable height.
    Q_PROPERTY(double scrollFraction READ scrollFraction WRITE setScrollFraction NOTIFY scrollFractionChanged)

  public:
    BetHistoryPresenter(AppContext& context, bookmaker::BookmakerClient& client, BetHistoryHost& host,
                        QObject* parent = nullptr);
    ~BetHistoryPresenter() override;

    // The port that earlier folders see: the slip's own operations go to `slip`, the history's here.
    BetSlipPort& port(BetSlipPort& slip);

    // Reads the server time and fetches the window; a refresh rebuilds the shown list. The history
    // keeps the tap's hold on the busy flag and ends it when the panel is in or the read has failed.
    void CallMVPMessageToGetCurrentTime(bool isRefresh, BusyFlag::Hold busy = {});
    void BringInBetHistoryPanel();
    void DismissBetHistoryPanel();
    void AfterBetHistoryRefreshed();
    void BetHistoryMoreBtnClicked();

    Q_INVOKABLE void refreshClicked();
    Q_INVOKABLE void moreClicked();
    // A bet row: opens it into its details, or closes it.
    Q_INVOKABLE void rowClicked(int index);

    bool shown() const { return m_shown; }
    bool refreshShown() const { return m_shown && m_refreshShown; }
    QString moreLabel() const { return m_moreLabel; }
    bool fixedMoreShown() const { return m_fixedMoreShown; }
    QAbstractListModel* rows() { return &m_rows; }
    const BetHistoryListModel& list() const { return m_rows; }
    int expectedCount() const { return m_betItemCount; }
    double scrollFraction() const { return m_scrollFraction; }
    void setScrollFraction(double fraction);

  signals:
    void shownChanged();
    void refreshShownChanged();
    void moreLabelChanged();
    void fixedMoreShownChanged();
    void scrollFractionChanged();

  private:
    enum class Fetch { None, First, Refresh, More };
    class Port;

    SingletonDataClass& data() const;
    void SetBetHistoryScroll();
    BetHistoryListModel::Item betItem(const QString& betId, bool expanding) const;
    void onHistoryReady(int ending);
    void setTopBar(int number, const QString& heading, const QString& colour);
    Task<void> serverTimeTask(bool isRefresh);
    Task<void> pressedTask(bool refresh);
    Task<void> bringInTask();

    AppContext& m_context;
    bookmaker::BookmakerClient& m_client;
    BetHistoryHost& m_host;
    BetHistoryListModel m_rows;
    std::unique_ptr<Port> m_port;

    bool m_shown = false;
    bool m_refreshShown = false;
    bool m_fixedMoreShown = false;
    QString m_moreLabel = QStringLiteral("Show More");
    int m_betItemCount = 5;
    double m_scrollFraction = 0;
    Fetch m_fetch = Fetch::None;

    Activity::Token m_transition;
    BusyFlag::Hold m_busy;
    TaskScope m_tasks;

  private:
    PropertyNotifier m_notify{this, {"shown", "refreshShown", "moreLabel", "fixedMoreShown"}};
};

} // namespace hn::betslip
