/*
 * Drives the bet history panel from a tap to the finished list. A first look or a refresh reads
 * the server time, turns it into a date window and hands that to the bookmaker client. The client
 * fills the shared BetHistoryDictionary and answers through historyReady, and onHistoryReady then
 * brings the panel in, rebuilds the list or lengthens it. The rows are built afresh from that map,
 * so the map must be filled before a rebuild. The tap's busy hold stays in m_busy while these
 * asynchronous steps run.
 */
#include "betslip/history/BetHistoryPresenter.h"

#include "betslip/history/BetHistoryHost.h"
#include "bookmaker/BookmakerClient.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"
#include "data/MessagesJSON.h"
#include "platform/Log.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace hn::betslip {

using bookmaker::BookmakerClient;

namespace {
constexpr double kTransitionSeconds = 0.25;
// This label doubles as state: pressedTask compares m_moreLabel with it to choose between fetching
// more bets and opening the web page.
const QString kShowMore = QStringLiteral("Show More");
const QString kFullHistory = QStringLiteral("Full bet history");
} // namespace

// The slip's port with the history's operations answered here.
class BetHistoryPresenter::Port : public BetSlipPort {
  public:
    Port(BetHistoryPresenter& history, BetSlipPort& slip) : m_history(history), m_slip(slip) {}
    void BringInBetSlipPanel(QString horseName, QString odds, QString bmOutcomeId) override {
        m_slip.BringInBetSlipPanel(horseName, odds, bmOutcomeId);
    }
    void DismissBetSlipPanel() override { m_slip.DismissBetSlipPanel(); }
    bool IsBetSlipPanelPresent() const override { return m_slip.IsBetSlipPanelPresent(); }
    Task<void> OnRunPriceBtnClickedCoroutine(PriceTapFrom from, QString horseName, QString odds,
                                             QString bmOutcomeId) override {
        return m_slip.OnRunPriceBtnClickedCoroutine(from, horseName, odds, bmOutcomeId);
    }
    void OpenBetSlipFromPrice(PriceTapFrom from, QString horseName, QString odds, QString bmOutcomeId,
                              int raceRow) override {
        m_slip.OpenBetSlipFromPrice(from, horseName, odds, bmOutcomeId, raceRow);
    }
    void SetBetStakeSection(bool withOffer) override { m_slip.SetBetStakeSection(withOffer); }
    void UpdateTotalStakeFields() override { m_slip.UpdateTotalStakeFields(); }
    void PlaceRefusedBetAgain() override { m_slip.PlaceRefusedBetAgain(); }
    void BringInBetReceiptPanel() override { m_slip.BringInBetReceiptPanel(); }
    void DismissBetReceiptPanel() override { m_slip.DismissBetReceiptPanel(); }
    void SetBetReceiptCloseShown(bool shown) override { m_slip.SetBetReceiptCloseShown(shown); }
    void BringInBetHistoryPanel() override { m_history.BringInBetHistoryPanel(); }
    void AfterBetHistoryRefreshed() override { m_history.AfterBetHistoryRefreshed(); }
    void CallMVPMessageToGetCurrentTime(bool isRefresh, BusyFlag::Hold busy) override {
        m_history.CallMVPMessageToGetCurrentTime(isRefresh, std::move(busy));
    }
    void DismissBetHistoryPanel() override { m_history.DismissBetHistoryPanel(); }
    bool IsBetHistoryPanelPresent() const override { return m_history.shown(); }

    // Lets port() see whether the wrapper it keeps still forwards to the slip it is asked for.
    BetSlipPort* slip() const { return &m_slip; }

  private:
    BetHistoryPresenter& m_history;
    BetSlipPort& m_slip;
};

BetHistoryPresenter::BetHistoryPresenter(AppContext& context, BookmakerClient& client, BetHistoryHost& host,
                                         QObject* parent)
    : QObject(parent), m_context(context), m_client(client), m_host(host) {
    // The ending travels as an int because the header only forward-declares BookmakerClient and so
    // cannot name its nested enum; onHistoryReady casts it back.
    connect(&m_client, &BookmakerClient::historyReady, this,
            [this](BookmakerClient::HistoryEnding ending) { onHistoryReady(int(ending)); });
    // The client ends every failed history request on the no-internet panel; only a failed first
    // summary page of a first look gives the account panel its own heading back.
    connect(&m_client, &BookmakerClient::historyFirstPageFailed, this, [this] {
        if (m_fetch == Fetch::First && !m_shown)
            setTopBar(0, QStringLiteral("MY ACCOUNT"), QStringLiteral("green"));
    });
    // A failed request brings no historyReady, so the fetch state is cleared here instead.
    connect(&m_client, &BookmakerClient::noInternetRequested, this, [this] { m_fetch = Fetch::None; });
    m_notify.start();
}

BetHistoryPresenter::~BetHistoryPresenter() = default;

BetSlipPort& BetHistoryPresenter::port(BetSlipPort& slip) {
    // The same slip gets the same wrapper back. Another slip replaces it, which ends the life of
    // the port returned before, so a caller must not keep that reference across such a change.
    if (!m_port || m_port->slip() != &slip) m_port = std::make_unique<Port>(*this, slip);
    return *m_port;
}

SingletonDataClass& BetHistoryPresenter::data() const {
    return m_context.data();
}

void BetHistoryPresenter::setTopBar(int number, const QString& heading, const QString& colour) {
    if (AccountPort* account = m_context.ports().account) account->SetZelkoTopObject(number, heading, colour);
}

// ---- Fetching ----

void BetHistoryPresenter::CallMVPMessageToGetCurrentTime(bool isRefresh, BusyFlag::Hold busy) {
    // pressedTask calls this without a hold, having one in m_busy already. Moving the empty
    // default over it would lose the running one.
    if (busy.held()) m_busy = std::move(busy);
    m_fetch = isRefresh ? Fetch::Refresh : Fetch::First;
    // The callback makes the same four calls as the branch of serverTimeTask that finds no window;
    // a change to one ending belongs in both.
    m_tasks.start(QStringLiteral("Bet history server time"), serverTimeTask(isRefresh), [this] {
        m_busy.end();
        m_fetch = Fetch::None;
        m_host.dismissCover();
        m_host.showNoInternet(1);
    });
}

Task<void> BetHistoryPresenter::serverTimeTask(bool isRefresh) {
    SingletonDataClass& d = data();
    const QString root = m_context.services().settings->text(QStringLiteral("dataRoot"));
    const QString version =
        d.IsAndroidNonBetting ? QStringLiteral("version/4-nb/") : QStringLiteral("version/4/");
    const QString url =
        root + version + QStringLiteral("quorvel/messages/lists/") + QString::number(d.m_RaceDayCode);
    Log::info(QStringLiteral("Message URL to get Current Time : ") + url);

    HttpRequest request = HttpRequest::get(url.toUtf8());
    request.header("Accept", "application/json");
    auto call = m_context.services().http->send(std::move(request));
    const HttpResult result = co_await call;

    // Stays empty in three cases: the request failed, the body is not a JSON object, or
    // historyWindow gets no window from the timestamp. All three take the same way out below.
    std::optional<HistoryWindow> window;
    if (!result.failed()) {
        // The text is handed on before the JSON is looked at, so the messages store gets it even
        // when no window comes of it.
        m_context.messages().SetMessagesJasonFile(result.text());
        const QJsonDocument document = QJsonDocument::fromJson(result.body());
        if (document.isObject())
            window = historyWindow(document.object().value("currentTimestamp").toString());
        if (!window) Log::warning(QStringLiteral("Bet history: the messages feed has no usable server time"));
    }
    if (!window) {
        // Nothing is asked of the bookmaker; the panel, the list, the stored bets and the bar stay.
        m_busy.end();
        m_fetch = Fetch::None;
        m_host.dismissCover();
        m_host.showNoInternet(1);
        co_return;
    }
    // Set before the fetch, because SetBetHistoryScroll writes this number into the heading or the
    // no-bets line once the client answers.
    d.BetHistoryNoOfDays = window->days;
    Log::info(QStringLiteral("current Time : ") + window->to);
    Log::info(QStringLiteral("_yesterdayTimeStr Time : ") + window->from);
    m_client.loadHistory(window->from, window->to, isRefresh);
}

void BetHistoryPresenter::onHistoryReady(int ending) {
    m_fetch = Fetch::None;
    switch (BookmakerClient::HistoryEnding(ending)) {
    case BookmakerClient::HistoryEnding::More:
        BetHistoryMoreBtnClicked();
        break;
    case BookmakerClient::HistoryEnding::Refreshed:
        AfterBetHistoryRefreshed();
        break;
    case BookmakerClient::HistoryEnding::Shown:
        // The client reports Shown for an empty first page even when a refresh asked for it, so
        // the ending alone cannot tell the two apart; m_shown does.
        if (m_shown) {
            // A refresh whose window holds no bets: the list shows that.
            AfterBetHistoryRefreshed();
            break;
        }
        if (AccountPort* account = m_context.ports().account) account->DismissZelkoAccountPanel();
        setTopBar(13, QStringLiteral("BET HISTORY"), QStringLiteral("green"));
        BringInBetHistoryPanel();
        break;
    }
}

// ---- The panel ----

void BetHistoryPresenter::BringInBetHistoryPanel() {
    // A second call while the panel is up leaves its list, length and scroll position alone.
    if (m_shown) return;
    m_shown = true;
    m_refreshShown = true;
    m_betItemCount = 5;
    m_scrollFraction = 0;
    SetBetHistoryScroll();
    m_tasks.start(QStringLiteral("BringInBetHistoryPanel"), bringInTask());
    m_notify.announce();
    // scrollFraction is not among the properties given to m_notify, so it needs its own signal.
    emit scrollFractionChanged();
}

// The busy flag is released when the bring-in has ended.
Task<void> BetHistoryPresenter::bringInTask() {
    m_transition = m_context.services().activity->begin(QStringLiteral("bet history"));
    co_await m_context.services().clock->wait(kTransitionSeconds);
    m_transition.release();
    m_busy.end();
}

void BetHistoryPresenter::DismissBetHistoryPanel() {
    // Only the two flags fall. The rows and the length stay as they are until the next bring-in
    // resets them.
    if (!m_shown) return;
    m_shown = false;
    m_refreshShown = false;
    m_notify.announce();
}

void BetHistoryPresenter::AfterBetHistoryRefreshed() {
    // This flag may be set while the panel is hidden: refreshShown() also asks for m_shown. The
    // scroll fraction is left alone, unlike in BringInBetHistoryPanel.
    m_refreshShown = true;
    m_betItemCount = 5;
    SetBetHistoryScroll();
    m_notify.announce();
}

void BetHistoryPresenter::BetHistoryMoreBtnClicked() {
    // Five more are expected because the client fetches up to five horse racing details a time.
    // Going from 5 to 10 with 8 usable bets stored turns the label to "Full bet history"; with 10
    // it stays "Show More".
    m_betItemCount += 5;
    SetBetHistoryScroll();
    m_notify.announce();
}

void BetHistoryPresenter::SetBetHistoryScroll() {
    const auto& stored = data().BetHistoryDictionary;
    const QString days = data().BetHistoryNoOfDays;
    std::vector<BetHistoryListModel::Item> items;
    if (stored.empty()) {
        m_moreLabel = kFullHistory;
        m_fixedMoreShown = true;
        items.push_back({BetHistoryListModel::Kind::NoBets,
                         QStringLiteral("No horse racing bets in last ") + days + QStringLiteral(" days")});
        m_rows.reset(std::move(items));
        return;
    }
    // A map that holds only other sports also comes this way: it gives the heading and a More row
    // without any bets between them, and the fixed button stays hidden.
    m_fixedMoreShown = false;
    // An empty value marks a bet whose detail has not been fetched and "null" one that is not
    // horse racing; the client writes both, and neither makes a row.
    std::vector<QString> shown;
    for (const auto& [id, detail] : stored)
        if (!detail.isEmpty() && detail != QLatin1String("null")) shown.push_back(id);
    m_moreLabel = int(shown.size()) < m_betItemCount ? kFullHistory : kShowMore;

    items.push_back({BetHistoryListModel::Kind::Heading,
                     QStringLiteral("Shows horse racing bets from last ") + days + QStringLiteral(" days")});
    for (const QString& id : shown) {
        BetHistoryListModel::Item item = betItem(id, false);
        // A stored reply without stake or bet type cannot make a row.
        if (!item.row.betId.isEmpty()) items.push_back(std::move(item));
    }
    items.push_back({BetHistoryListModel::Kind::More, m_moreLabel});
    m_rows.reset(std::move(items));
}

BetHistoryListModel::Item BetHistoryPresenter::betItem(const QString& betId, bool expanding) const {
    const QByteArray detail = data().BetHistoryDictionary.value(betId).toUtf8();
    BetHistoryListModel::Item item;
    // A detail that historyRow cannot read leaves the row at its default, whose empty betId is
    // what SetBetHistoryScroll tests.
    if (std::optional<HistoryRow> row = historyRow(betId, detail)) item.row = *row;
    item.expanded = expanding;
    if (expanding) item.lines = detailLines(detail);
    return item;
}

void BetHistoryPresenter::rowClicked(int index) {
    const auto& items = m_rows.items();
    if (index < 0 || index >= int(items.size())) return;
    const BetHistoryListModel::Item& item = items[std::size_t(index)];
    // The heading, the no-bets line and the More row do not open.
    if (item.kind != BetHistoryListModel::Kind::Bet) return;
    // The row is built again from the stored detail, with the lines filled only when it opens. The
    // new item is complete before replace touches the list that `item` refers into.
    m_rows.replace(index, betItem(item.row.betId, !item.expanded));
}

void BetHistoryPresenter::setScrollFraction(double fraction) {
    // qFuzzyCompare works relative to the size of its values and is of no use around zero, hence
    // the added one: 0 and 1e-13 are compared as 1 and 1.0000000000001 and count as equal.
    if (qFuzzyCompare(fraction + 1, m_scrollFraction + 1)) return;
    m_scrollFraction = fraction;
    emit scrollFractionChanged();
}

// ---- Taps ----

void BetHistoryPresenter::refreshClicked() {
    // A tap made while other work holds the flag is dropped, not queued.
    if (data().EventTriggered) return;
    m_busy = data().EventTriggered.hold();
    m_tasks.start(QStringLiteral("OnBetHistoryRefreshBtnClicked"), pressedTask(true),
                  [this] { m_busy.end(); });
}

void BetHistoryPresenter::moreClicked() {
    if (data().EventTriggered) return;
    m_busy = data().EventTriggered.hold();
    m_tasks.start(QStringLiteral("OnBetHistoryMoreBtnClicked"), pressedTask(false), [this] { m_busy.end(); });
}

// The pressed state stands for a frame, then one more frame passes before the tap acts.
Task<void> BetHistoryPresenter::pressedTask(bool refresh) {
    Clock& clock = *m_context.services().clock;
    co_await clock.nextFrame();
    co_await clock.nextFrame();
    if (refresh) {
        m_host.showCover('L');
        CallMVPMessageToGetCurrentTime(true);
        co_return;
    }
    // "Show More" asks the client for further details, which come back as HistoryEnding::More.
    // With the other label the code runs on to the web page.
    if (m_moreLabel == kShowMore) {
        m_host.showCover('L');
        m_host.analytics(QStringLiteral("Bet History"), QStringLiteral("Show More Button"));
        m_fetch = Fetch::More;
        m_client.loadMoreHistory();
        co_return;
    }
    // The refresh button stays hidden from here until a refresh ends or the panel is brought in
    // anew.
    m_refreshShown = false;
    m_notify.announce();
    setTopBar(15, QString(), QStringLiteral("white"));
    const SingletonDataClass& d = data();
    QString page = d.zelkoUrl(QStringLiteral("BetHistoryUrl"));
    if (d.UseTestZelkoData)
        page = m_context.services().settings->text(d.APIVERSION == 4 ? QStringLiteral("betHistoryTestPage")
                                                                     : QStringLiteral("betHistoryStagePage"));
    m_host.openWebPage(page);
}

} // namespace hn::betslip
