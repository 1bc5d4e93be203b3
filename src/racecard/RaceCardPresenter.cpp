#include "racecard/RaceCardPresenter.h"

#include "racecard/FullResultPresenter.h"
#include "racecard/RunnerOrder.h"
#include "racecard/SilkCell.h"

#include "core/AppContext.h"
#include "core/ports/Ports.h"
#include "core/ports/SimulationPort.h"

#include "data/HexColor.h"
#include "data/RacesJS.h"
#include "data/RunnerJSON.h"
#include "platform/Log.h"

#include <QColor>
#include <algorithm>
#include <utility>

namespace hn {
namespace {

const QString kRunnerList = QStringLiteral("runnerList");
const QString kPricesOnly = QStringLiteral("pricesOnly");

QString str(const Text& t) {
    return t.value_or(QString());
}

HttpRequest jsonGet(const QString& url) {
    HttpRequest r = HttpRequest::get(url.toUtf8());
    r.header("Accept", "application/json");
    return r;
}

// 0 tick, 1 question mark, 2 cross; -1 keeps the sign as drawn by default.
int verdictFrame(const Rows& rows, const QString& name) {
    if (rows.empty()) return 2;
    for (const auto& row : rows) {
        if (str(row.at(0)) != name) continue;
        const QString v = str(row.at(4));
        return v == QLatin1String("Tick") ? 0 : v == QLatin1String("Cross") ? 2 : 1;
    }
    return -1;
}

} // namespace

RaceCardPresenter::RaceCardPresenter(CardServices& app, QObject* parent)
    : QObject(parent), m_app(app), m_data(app.data()), m_clock(app.clock()), m_http(app.http()),
      m_activity(app.activity()), m_busy(app.busy()), m_betting(app.betting()),
      m_panels(app.clock(), app.activity()) {
    m_notify.start();
    // Signing in or out turns the sign-in button into the account button and back.
    connect(&m_data.sessionStore(), &SessionStore::tokenChanged, this, [this] { m_notify.announce(); });
}

RaceCardPresenter::~RaceCardPresenter() {
    for (auto id : {m_pollTimer, m_factsTimer, m_bringIn, m_streamTimer, m_simTimer})
        if (id) m_clock.cancel(id);
}

// ---- the load road -------------------------------------------------------------------------------

void RaceCardPresenter::InitiateRunnerList(const QString& callNext, const RaceRequest& race) {
    m_app.bringInLoadingCover('L');
    startRoad(callNext, race);
}

void RaceCardPresenter::GetPricesFromZelko(const QString& callNext) {
    startRoad(callNext, m_data.m_RaceCondJsIndex());
}

void RaceCardPresenter::startRoad(const QString& callNext, const RaceRequest& race) {
    // One road at a time: a newer load drops the reply of the older, and the poll waits for the draw.
    m_tasks.stop(m_road);
    stopPoll();
    if (callNext == kPricesOnly) {
        m_tasks.stop(m_result);
        if (m_streamTimer) m_clock.cancel(m_streamTimer);
        m_streamTimer = 0;
        m_streamPending = m_streamStarting = false;
    }
    m_wanted = race.row;
    m_road = m_tasks.start(QStringLiteral("GetPricesFromZelko"), loadRoad(callNext, race),
                           [this] { loadFailed(); });
}

Task<void> RaceCardPresenter::loadRoad(QString callNext, RaceRequest wanted) {
    auto token = m_activity.begin(QStringLiteral("race card load"));
    // The race's own list is read through a copy, so no other screen's cursor moves under it.
    RacesJS races = wanted.list ? *wanted.list : m_app.races();
    const int day = wanted.list ? wanted.day : m_data.m_RaceDayCode;
    races.SetIndex(wanted.row);
    const QString raceId = str(races.GetRaceId()).trimmed();
    RaceCardRace next;
    const bool sameRace = wanted.row == m_card.raceIndex && raceId == m_card.raceId;
    if (callNext == kPricesOnly || sameRace) next = m_card; // a refresh keeps what it does not reload
    next.raceIndex = wanted.row;
    next.raceId = raceId;
    next.bmRaceId = str(races.GetBmRaceId());
    next.course = str(races.GetCourse());
    next.time = str(races.GetRaceTime());
    next.title = str(races.GetTitle());
    next.category = str(races.GetCategory());
    next.date = str(races.GetRaceDate());
    next.facts = str(races.GetDistanceRounded()) + QStringLiteral(", ") + str(races.GetGoing()) +
                 QStringLiteral(", Cl") + str(races.GetQuality());
    if (!sameRace && callNext != kPricesOnly) {
        // Another race's terms, prices and status must not stand beside this race's runners.
        next.prices.clear();
        next.terms = {};
        next.status.blank();
    }

    Log::info(QStringLiteral("zelko raceid - BM Race ID : ") + next.bmRaceId);
    const QByteArray url = PriceFeedUrl(m_app.xmlFeedUrl(), m_app.dataRoot(), next.bmRaceId);
    Log::info(QStringLiteral("zelko Url ") + QString::fromUtf8(url));
    HttpRequest priceRequest = HttpRequest::get(url);
    priceRequest.header("Accept", m_data.Content_Type.toUtf8());
    const HttpResult prices = co_await m_http.send(priceRequest);
    std::optional<PriceFeed> feed;
    if (prices.failed()) {
        // A request that never completed is told apart from one without a usable reply.
        Log::error(prices.state != RequestState::Done ? QStringLiteral("ERROR from zelko url 1: ")
                                                      : QStringLiteral("ERROR from zelko url 1: respon  "));
    } else {
        feed = ReadPriceFeed(prices.body());
    }
    // The status read and the runner list go out in that order, one straight after the other, and
    // their answers travel together; each is still handled in that order.
    HttpClient::Sent statusAsked;
    if (feed) statusAsked = m_http.sendNow(statusRequest(next.raceId));
    const QString listUrl = m_app.versionRoot() + QStringLiteral("quorvel/runners/lists/") +
                            QString::number(day) + QStringLiteral("/") +
                            QString::fromUtf8(percentEncode(next.raceId));
    HttpClient::Sent listAsked;
    if (callNext == kRunnerList) listAsked = m_http.sendNow(jsonGet(listUrl));
    if (feed) {
        next.prices = std::move(feed->prices);
        next.terms = feed->terms;
        next.status.hfnStatusPaddock = next.status.hfnStatusLiveSim = next.status.hfnLiveSimAudio = QString();
        next.status.resultPollFrequency = 0;
        const HttpResult status = co_await statusAsked;
        readStatus(next, status);
    }

    silk::StripDecoding strip;
    if (callNext == kRunnerList) {
        const HttpResult list = co_await listAsked;
        if (list.failed()) {
            loadFailed();
            co_return;
        }
        // Parsed once: the runner rows, the betting panels and the rating model all read this document.
        RunnerJSON runners;
        if (!runners.SetRunnerJSON(json::parse(list.body()).value) || runners.GetDataCount() <= 0) {
            Log::error(QStringLiteral("Runner list unreadable : ") + listUrl);
            loadFailed();
            co_return;
        }
        next.runners = runners;
        next.runnerListText = list.body();
        // The silks image is asked for with the runner list's own Accept header.
        const HttpResult silks =
            co_await m_http.send(jsonGet(runners.GetSilksURL(next.raceId, m_app.webRoot())));
        if (silks.failed()) {
            loadFailed();
            co_return;
        }
        strip = silk::StripDecoding(silks.body());
    } else if (next.runners.GetDataCount() <= 0) {
        m_app.dismissLoadingCover();
        m_busy.endAny();
        co_return;
    }
    if (next.raceIndex != m_wanted) co_return; // no longer the race wanted
    if (wanted.drawn) wanted.drawn();
    draw(std::move(next), std::move(strip));
}

HttpRequest RaceCardPresenter::statusRequest(const QString& raceId) const {
    return jsonGet(m_app.dataRoot() + QStringLiteral("streaming/race/") +
                   QString::fromUtf8(percentEncode(raceId)));
}

void RaceCardPresenter::readStatus(RaceCardRace& race, const HttpResult& reply) {
    if (reply.failed()) {
        race.status.blank();
        return;
    }
    auto status = ReadLiveStatus(reply.body(), race.status);
    if (!status) return;
    race.status = *status;
    raceOffRule(race.status, race.raceId); // the card's first read follows the same rule as the poll
}

void RaceCardPresenter::loadFailed() {
    m_busy.endAny();
    m_app.bringInNoInternet(1);
    m_app.dismissLoadingCover();
}

// ---- drawing the card ----------------------------------------------------------------------------

void RaceCardPresenter::draw(RaceCardRace next, silk::StripDecoding strip) {
    // A new strip is decoded while the rows are made, and taken before the card's first frame; a
    // format that states no width before decoding is taken now, as the rows' cells need it.
    if (strip.pending() && strip.width() < 0) takeStrip(next, strip);
    // Until then the rows keep the strip they have, so that the new one is announced once.
    if (strip.pending()) next.silks = m_card.silks;
    const bool newSilks = next.silks != m_card.silks;
    // Another race, or one brought in again, shows its list from the top and its tab strip on the
    // active tab: the other orientation's list and strip take the same places on a turn.
    const bool newCard = !m_shown || next.raceId != m_card.raceId;
    // Until the strip is in, the rows show the default silk as the card before did, and a first card
    // shows none rather than make it for a moment.
    const bool missingSoFar = m_card.raceIndex >= 0 && m_card.silksMissing;
    m_card = std::move(next);
    m_stripWidth = strip.pending() ? strip.width() : m_card.silks.width();
    if (strip.pending()) m_card.silksMissing = missingSoFar;
    if (newSilks) m_notify.announce();
    shareOpenRace();
    m_app.races().SetIndex(m_card.raceIndex);
    m_app.prepareFigures(m_card.runners.GetDocument(), m_card.date, m_card.raceId);
    m_data.PreviousNewTopTabSelected = m_data.CurrentNewTopTabSelected;
    m_showTitle = false;
    if (m_factsTimer) m_clock.cancel(m_factsTimer);
    m_factsTimer = m_clock.every(5, [this] {
        m_showTitle = !m_showTitle;
        m_notify.announce();
    });
    placeArrows();

    // The rows: video strip stops, panels go, every row is built collapsed.
    m_panels.DismissBettingPanels();
    stopVideo();
    m_panels.ReadFile(m_card.runners.GetDocument());
    std::vector<RunnerPriceKey> keys;
    const int count = m_card.runners.GetDataCount();
    for (int i = 0; i < count; ++i) {
        m_card.runners.SetIndex(i);
        keys.push_back({Runners::OddsValue(m_card.prices, str(m_card.runners.GetBmOutcomeId())),
                        str(m_card.runners.GetHorseNo())});
    }
    std::vector<QVariantMap> rows;
    for (int i : CardOrder(keys))
        rows.push_back(buildRow(i, false));
    m_rows.reset(std::move(rows));
    if (newCard) {
        setScrollFraction(0);
        setTabScrollFraction(-1);
    }

    const bool wasShown = m_shown;
    m_shown = true;
    if (!wasShown) {
        m_app.dismissScreensUnderCard();
        m_app.dismissComputePanels();
    }
    m_app.customEvent(QStringLiteral("Racecard"));
    m_app.dismissLoadingCover();
    m_busy.endAny();
    m_notify.announce();
    if (strip.pending()) {
        takeStrip(m_card, strip);
        m_data.JockyTexture = m_card.silks;
        m_notify.announce();
    }
    // Every draw comes in again; when it has, the media strip is filled and the poll armed.
    if (m_bringIn) m_clock.cancel(m_bringIn);
    m_transition = m_activity.begin(QStringLiteral("race card bring-in"));
    m_bringIn = m_clock.after(kTransition, [this] {
        m_bringIn = 0;
        m_transition.release();
        bringInEnded();
    });
}

void RaceCardPresenter::takeStrip(RaceCardRace& race, silk::StripDecoding& strip) {
    race.silks = strip.take();
    race.silksMissing = race.silks.blank();
}

void RaceCardPresenter::shareOpenRace() {
    // The slip, the paddock and the scenes read the open race from the shared state, which names
    // the race on the card and changes only when another has been drawn. The open race is told last,
    // so that whoever hears of it finds the rest in place.
    RunnerJSON& runners = m_app.context().runners();
    runners = m_card.runners;
    runners.luxlist = m_card.prices;
    m_data.jsnRunnersList = m_card.runnerListText;
    m_data.JockyTexture = m_card.silks;
    m_data.IsBestPriceAvailable = m_card.terms.IsBestPriceAvailable;
    m_data.BetEachWayString = m_card.terms.BetEachWayString;
    const LiveStatus& s = m_card.status;
    m_data.hfnStatusPaddock = str(s.hfnStatusPaddock);
    m_data.hfnStatusLiveSim = str(s.hfnStatusLiveSim);
    m_data.hfnLiveSimAudio = str(s.hfnLiveSimAudio);
    m_data.VisualiserVideo = str(s.VisualiserVideo);
    m_data.resultPending = str(s.resultPending);
    m_data.VisualiseVideoPolltime = float(s.VisualiseVideoPolltime);
    m_data.resultPollFrequency = float(s.resultPollFrequency);
    m_data.RunnerVideoURL = m_card.runners.GetPaddockVideoURL();
    m_data.openRace().drawn(m_card.raceIndex, m_card.raceId);
}

QVariantMap RaceCardPresenter::buildRow(int index, bool expanded) {
    RunnerJSON& r = m_card.runners;
    r.SetIndex(index);
    QVariantMap row;
    row["runnerIndex"] = index;
    row["expanded"] = expanded;
    const QString number = str(r.GetHorseNo());
    row["number"] = number;
    const QString drawText = str(r.GetDraw());
    row["draw"] =
        m_card.category == QLatin1String("Flat") && drawText != QLatin1String("0") ? drawText : QString();
    row["horse"] = str(r.GetHorseName());
    row["jockey"] = str(r.GetJocky()) + QStringLiteral(" ") + str(r.GetWeightAllowance());
    row["trainer"] = str(r.GetTrainer());
    row["weight"] = str(r.GetWeight());
    const QString chance = str(r.GetChance());
    const QString badge = chance.contains(QLatin1String("Selection"))     ? QStringLiteral("S")
                          : chance.contains(QLatin1String("Alternative")) ? QStringLiteral("A")
                          : chance.contains(QLatin1String("Each-way"))    ? QStringLiteral("EW")
                                                                          : QString();
    row["badge"] = badge;
    row["badgeColour"] = HexToColor(r.GetChanceColor());
    row["stars"] = r.GetStarRating() / 5.0;
    const QString preference = m_app.cardPreference();
    const QString runnerId = str(r.GetRunnerId());
    row["figureShown"] = preference != QLatin1String("StarRatingToggle");
    if (preference == QLatin1String("TrueOddsToggle")) {
        row["figureCaption"] = QStringLiteral("TRUE ODDS:");
        row["figure"] = m_app.trueOdds(runnerId);
    } else if (preference != QLatin1String("StarRatingToggle")) {
        row["figureCaption"] = QStringLiteral("WIN CHANCE:");
        row["figure"] = m_app.winChancePercentage(runnerId) + QStringLiteral("%");
    }
    row["price"] = Runners::OddsValue(m_card.prices, str(r.GetBmOutcomeId()));
    row["silkCell"] = silk::cellFor(m_stripWidth, number);
    if (expanded) {
        row["summary"] = str(r.GetRunnerSummeryForGivenIndex(index));
        QVariantList perfs;
        const Rows performances = r.GerRunnerPerformances();
        const int m = std::min<int>(3, int(performances.size()));
        for (int k = m - 1; k >= 0; --k) { // the first performance stands in the last button used
            const QString value =
                str(performances[std::size_t(k)]["performance"]).section(QLatin1Char(','), 0, 0);
            QString digits;
            for (QChar c : value)
                if (c.isDigit()) digits += c;
            perfs << QVariantMap{{"text", digits.isEmpty() ? value.left(1).toUpper() : digits},
                                 {"colour", HexToColor(performances[std::size_t(k)]["rating_colour"])}};
        }
        row["performances"] = perfs;
        row["rating"] = str(r.GetRating());
        row["jockeyStars"] = r.GetJockeyStarRating() / 5.0;
        row["trainerStars"] = r.GetTrainerStarRating() / 5.0;
        const Rows factors = r.GetRunnerPositiveNegative();
        for (const auto& [key, name] : {std::pair{"distance", "Distance"}, std::pair{"going", "Going"}}) {
            const int frame = verdictFrame(factors, QString::fromLatin1(name));
            // A race without such a row keeps the sign's first drawing, the question mark.
            static const char* icons[] = {"check", "info", "close"};
            static const char* colours[] = {"#47a61e", "#e8a317", "#d7261e"};
            const int shown = frame < 0 ? 1 : frame;
            row[QString::fromLatin1(key) + QStringLiteral("Frame")] = frame;
            row[QString::fromLatin1(key) + QStringLiteral("Sign")] = QString::fromLatin1(icons[shown]);
            row[QString::fromLatin1(key) + QStringLiteral("Colour")] =
                QColor(QString::fromLatin1(colours[shown]));
        }
    }
    return row;
}

void RaceCardPresenter::bringInEnded() {
    m_busy.endAny();
    if (!m_videoPlayCalled) fillMediaStrip();
    armPoll();
}

void RaceCardPresenter::placeArrows() {
    auto place = placeOf(m_app.courses(), m_card.course, m_card.raceIndex);
    if (!place || place->count <= 1) {
        m_left = m_right = false;
    } else if (place->position >= 0) {
        m_left = place->hasLeft();
        m_right = place->hasRight();
    }
}

void RaceCardPresenter::DismissRaceCondPanel() {
    m_tasks.stop(m_road);
    m_panels.DismissBettingPanels();
    stopVideo();
    // The status poll goes on under the slip, the bookmaker screens, Compute and Form, which the card
    // comes back from; it ends at its next turn once none of them is up.
    if (!pollGoesOn()) stopPoll();
    m_tasks.stop(m_result);
    if (m_streamTimer) m_clock.cancel(m_streamTimer);
    m_streamTimer = 0;
    m_streamPending = m_streamStarting = false;
    // The facts line alternates only on a card that is up; a hidden one must not redraw the screen.
    if (m_factsTimer) m_clock.cancel(std::exchange(m_factsTimer, 0));
    if (m_shown) {
        m_shown = false;
        m_notify.announce();
    }
    // Emptied once the card is down: a list still up could be building rows below the screen, and
    // an emptied model under it leaves it cancelling a row it can no longer name.
    m_rows.reset({});
}

bool RaceCardPresenter::accountButton() const {
    return m_betting && !m_app.signedIn() && !m_app.hasSavedCredentials();
}

bool RaceCardPresenter::myAccountButton() const {
    return m_betting && (m_app.signedIn() || m_app.hasSavedCredentials());
}

void RaceCardPresenter::setScrollFraction(double f) {
    if (qFuzzyCompare(f + 1, m_scroll + 1)) return;
    m_scroll = f;
    emit scrollChanged();
}

void RaceCardPresenter::setTabScrollFraction(double f) {
    if (qFuzzyCompare(f + 2, m_tabScroll + 2)) return;
    m_tabScroll = f;
    emit tabScrollChanged();
}

void RaceCardPresenter::ScrollTopTabsToStart() {
    // The views first take up the tab the shared state now names, so that showing it does not move
    // the strips off their start afterwards.
    m_notify.announce();
    setTabScrollFraction(0);
}

// ---- top menu ------------------------------------------------------------------------------------

void RaceCardPresenter::OnNewTopTabBtnClicked(int tab) {
    if (m_busy || tab == m_data.CurrentNewTopTabSelected) return;
    BusyFlag::Hold busy = m_busy.hold();
    m_data.PreviousNewTopTabSelected = m_data.CurrentNewTopTabSelected;
    m_data.CurrentNewTopTabSelected = tab;
    m_notify.announce();
    static const char* events[] = {"Racecard-Tips tab",      "Racecard-Form tab", "Racecard-Trading tab",
                                   "Racecard-Predictor tab", "Racecard-Stat tab", "Racecard-Compute tab",
                                   "Racecard-Paddock tab",   "Racecard-Live tab"};
    if (tab >= 0 && tab < 8) m_app.analytics(QString::fromLatin1(events[tab]));
    if (tab == 5 || tab == 1) {
        // The busy flag stays up while the panel is: its back button or the card's return clears it.
        m_app.bringInCompute(tab == 1, std::move(busy));
        return;
    }
    m_tapBusy = std::move(busy);
    stopVideo();
    m_app.bringInLoadingCover('U');
    GetPricesFromZelko(kPricesOnly);
}

void RaceCardPresenter::OnWatchSimulationBtnClicked() {
    if (m_busy) return;
    if (SimulationPort* sim = m_app.context().ports().simulation) {
        stopVideo();
        sim->OpenSimulation();
    }
}

void RaceCardPresenter::OnWatchVisualiserBtnClicked() {
    if (m_busy) return;
    if (SimulationPort* sim = m_app.context().ports().simulation) {
        stopVideo();
        sim->OpenVisualiser();
    }
}

void RaceCardPresenter::OnRunCondTimeBtnClicked() {
    m_showTitle = !m_showTitle;
    m_notify.announce();
}

void RaceCardPresenter::InvokingTopMenuVisuliserAni() {
    m_simText = m_simText != QLatin1String("Watch") ? QStringLiteral("Watch") : QStringLiteral("Live");
    m_notify.announce();
    if (m_simTimer) m_clock.cancel(m_simTimer);
    m_simTimer = m_clock.after(2, [this] {
        m_simTimer = 0;
        InvokingTopMenuVisuliserAni();
    });
}

void RaceCardPresenter::OnRunCondHfnMenuBtnClicked() {
    if (m_busy) return;
    m_tapBusy = m_busy.hold();
    m_app.bringInLoadingCover('L');
    m_app.countScreenChange();
    if (m_data.m_RaceDayCodeBeforeNextRaceOff != 100)
        m_data.m_RaceDayCode = m_data.m_RaceDayCodeBeforeNextRaceOff;
    m_data.m_RaceDayCodeBeforeNextRaceOff = 100;
    m_app.showRaceList(m_data.m_RaceDayCode);
}

void RaceCardPresenter::OnRunCondRefreshBtnClicked() {
    if (!m_shown) return;
    m_app.bringInLoadingCover('U');
    InitiateRunnerList(kRunnerList, m_card.raceIndex);
}

void RaceCardPresenter::OnAccountBtnClicked(bool myAccount) {
    if (m_busy) return;
    if (m_app.screens().openAccount(myAccount)) return;
    if (m_app.locationFailed()) {
        m_app.screens().showLocationDialog();
        return;
    }
    m_app.openBookmakerFromFullResult(myAccount);
}

// ---- rows ----------------------------------------------------------------------------------------

void RaceCardPresenter::OnRunCondShrinkOrExpand(int row) {
    if (row < 0 || row >= m_rows.rowCount()) return;
    const bool expand = !m_rows.at(row).value("expanded").toBool();
    m_rows.replace(row, buildRow(m_rows.at(row).value("runnerIndex").toInt(), expand));
    if (expand) m_app.analytics(QStringLiteral("Racecard - expand runner row"));
}

void RaceCardPresenter::OnRunnerPriceBtnClicked(int row) {
    if (m_busy || row < 0 || row >= m_rows.rowCount()) return;
    m_tapBusy = m_busy.hold();
    const QString odds = m_rows.at(row).value("price").toString().trimmed();
    if (!m_betting || odds == QLatin1String("-")) {
        m_tapBusy.end();
        return;
    }
    if (m_app.locationFailed()) {
        m_app.screens().showLocationDialog();
        m_tapBusy.end();
        return;
    }
    const int index = m_rows.at(row).value("runnerIndex").toInt();
    m_data.m_ProRunnerIndex = index;
    m_card.runners.SetIndex(index);
    m_app.data().m_ProRunnerIndex = index;
    m_app.data().IsZelkoInterfacesCalledByRunners = true;
    const QString outcome = str(m_card.runners.GetBmOutcomeId());
    m_app.customEvent(QStringLiteral("Racecard"), QStringLiteral("Bet Button"));
    m_app.analytics(QStringLiteral("Racecard - price button"));
    // The slip's bring-in clears the busy flag; a task ended early clears it here.
    m_tasks.start(QStringLiteral("OnRunPriceBtnClickedCoroutine"),
                  m_app.priceTap(str(m_card.runners.GetHorseName()), odds, outcome),
                  [this] { m_tapBusy.end(); });
    m_app.screens().sendUsagePing(QStringLiteral("Card"), m_card.bmRaceId, outcome, odds);
}

void RaceCardPresenter::OnRunCondItemBtnClicked(int row) {
    if (m_busy || row < 0 || row >= m_rows.rowCount()) return;
    BusyFlag::Hold busy = m_busy.hold();
    m_app.customEvent(QStringLiteral("Racecard"), QStringLiteral("Runner Link to Paddock"));
    m_app.bringInLoadingCover('P');
    m_app.bringInPaddock(m_rows.at(row).value("runnerIndex").toInt(), std::move(busy));
}

// ---- status poll ---------------------------------------------------------------------------------

void RaceCardPresenter::armPoll() {
    stopPoll(); // one loop per card
    m_pollTimer = m_clock.after(m_card.status.VisualiseVideoPolltime, [this] {
        m_pollTimer = 0;
        m_poll = m_tasks.start(QStringLiteral("PollStreamingAPI"), pollOnce());
    });
}

void RaceCardPresenter::stopPoll() {
    if (m_pollTimer) m_clock.cancel(m_pollTimer);
    m_pollTimer = 0;
    m_tasks.stop(m_poll);
}

bool RaceCardPresenter::pollGoesOn() const {
    return m_shown || m_app.coversCard() || m_app.computeOverCard();
}

Task<void> RaceCardPresenter::pollOnce() {
    if (!pollGoesOn()) co_return; // the card was left for another screen
    HttpRequest request = statusRequest(m_card.raceId);
    const HttpResult reply = co_await m_http.send(std::move(request));
    m_poll = {};                   // this task ends below; what it starts must not stop it
    if (reply.failed()) co_return; // polling ends until the next draw
    auto status = ReadLiveStatus(reply.body(), m_card.status);
    if (!status) co_return;
    if (status->differsFrom(m_card.status)) {
        if (m_app.coversCard()) {
            armPoll(); // the change is seen again once the screen over the card has gone
            co_return;
        }
        m_card.status = *status;
        Log::info(QStringLiteral("-------Streaming API Called : ") + str(m_card.status.hfnStatusLiveSim) +
                  QStringLiteral(" ---------"));
        raceOffRule(m_card.status, m_card.raceId);
        GetPricesFromZelko(kPricesOnly);
        co_return;
    }
    Log::info(QStringLiteral("-------Streaming API Called : ") + str(m_card.status.hfnStatusLiveSim) +
              QStringLiteral(" ---------"));
    raceOffRule(m_card.status, m_card.raceId);
    armPoll();
}

void RaceCardPresenter::raceOffRule(const LiveStatus& status, const QString& raceId) {
    if (!status.running()) {
        m_app.screens().dismissRaceOffPopUp();
    } else if (m_data.CurrentNewTopTabSelected != 7 && !m_data.RaceOffPopUpShownRaceIds.contains(raceId)) {
        m_data.RaceOffPopUpShownRaceIds << raceId;
        m_app.screens().bringInRaceOffPopUp();
    }
}

// ---- media strip ---------------------------------------------------------------------------------

void RaceCardPresenter::fillMediaStrip() {
    m_resultLabels = {QString(), QString(), QString(), QString()};
    const LiveStatus& s = m_card.status;
    switch (m_data.CurrentNewTopTabSelected) {
    case 0:
    case 2:
    case 4: {
        const int tab = m_data.CurrentNewTopTabSelected;
        const QString name = tab == 0   ? QStringLiteral("PieChart")
                             : tab == 2 ? QStringLiteral("TradingReport")
                                        : QStringLiteral("KeyStats");
        if (!m_panels.InitiateBettingPanel(name))
            showStill(tab == 0 ? m_data.noTipsChart : tab == 2 ? m_data.noTradingReport : m_data.noKeyStats);
        break;
    }
    case 3:
        if (!m_card.runners.GetSimVideoURL().isEmpty())
            playVideo(m_card.runners.GetSimVideoURL(), false, false, m_data.PreRaceSimulationVideoImage);
        else
            showStill(m_data.PreRaceSimulationVideoImage);
        break;
    case 6:
        if (!m_card.runners.GetPaddockVideoURL().isEmpty())
            playVideo(m_card.runners.GetPaddockVideoURL(), m_data.loopPaddockVideo != QLatin1String("No"),
                      false, m_data.noPaddockVideoImage);
        else
            showStill(m_data.noPaddockVideoImage);
        break;
    case 7:
        if (s.running()) {
            m_app.customEvent(QStringLiteral("Paddock"), QStringLiteral("Live"));
            if (str(s.VisualiserVideo).isEmpty()) {
                showStill(m_data.raceOff);
            } else {
                showStill(m_data.noRaceSimulationVideoImage);
                m_streamPending = true;
                if (m_stillDone) stillFinished();
            }
        } else {
            showStill(m_data.noRaceSimulationVideoImage);
        }
        break;
    default:
        break;
    }
    m_playSign = false;
    m_pauseSign = true;
    m_notify.announce();
}

void RaceCardPresenter::showStill(const QString& url) {
    m_videoLoading = false;
    m_videoPlayCalled = true;
    m_stillDone = url.isEmpty(); // no picture to wait for
    m_stillSource = url;
    m_stillShown = true;
    m_notify.announce();
}

void RaceCardPresenter::stillFinished() {
    m_stillDone = true;
    if (!m_streamPending) return;
    // The stream goes on once the still's download has ended, whichever way it ended.
    m_streamPending = false;
    m_streamStarting = true;
    if (m_streamTimer) m_clock.cancel(m_streamTimer);
    m_streamTimer = m_clock.after(2, [this] {
        m_streamTimer = 0;
        stopVideo();
        playVideo(str(m_card.status.VisualiserVideo), false, m_card.status.muted(),
                  m_data.noRaceSimulationVideoImage);
        m_streamStarting = true;
    });
}

void RaceCardPresenter::playVideo(const QString& url, bool loop, bool mute, const QString& poster) {
    if (m_videoPlayCalled) return;
    m_videoPlayCalled = true;
    m_stillShown = false;
    m_videoSource = url;
    m_videoPoster = poster;
    m_videoLoop = loop;
    m_videoMuted = mute;
    m_videoPaused = false;
    m_videoLoading = true;
    setVideoPosition(0);
    m_notify.announce();
}

void RaceCardPresenter::setVideoPosition(qint64 position) {
    // Only the video on the strip has a place to keep.
    if (m_videoSource.isEmpty()) position = 0;
    if (position == m_videoPosition) return;
    m_videoPosition = position;
    emit videoPositionChanged();
}

void RaceCardPresenter::videoStarted() {
    // The player can report this from inside its own change of source, which a change of the
    // media state would re-enter: the update waits for the player's change to end.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_videoLoading = false;
            if (m_streamStarting && !m_streamTimer) {
                m_streamStarting = false;
                m_stillShown = m_playSign = m_pauseSign = false;
            }
            m_notify.announce();
        },
        Qt::QueuedConnection);
}

void RaceCardPresenter::stopVideo() {
    m_videoSource.clear();
    m_videoPoster.clear();
    setVideoPosition(0);
    m_videoPlayCalled = false;
    m_videoLoading = false;
    m_videoPaused = false;
    m_resultLabels = {QString(), QString(), QString(), QString()};
    setSigns(true);
}

void RaceCardPresenter::setSigns(bool play) {
    m_playSign = play;
    m_pauseSign = !play;
    m_notify.announce();
}

void RaceCardPresenter::OnVideoPlayBtnClicked() {
    if (m_card.status.running()) return;
    if (m_playSign) {
        setSigns(false);
        m_videoPaused = false;
    } else {
        setSigns(true);
        m_videoPaused = true;
    }
    m_notify.announce();
}

void RaceCardPresenter::PollVideoResultsAgain() {
    m_tasks.stop(m_result);
    m_result = m_tasks.start(QStringLiteral("PollVideoResults"), unofficialResult());
}

Task<void> RaceCardPresenter::unofficialResult() {
    for (;;) {
        // With no interval of its own the read follows the status poll's.
        const double wait = m_card.status.resultPollFrequency > 0 ? m_card.status.resultPollFrequency
                                                                  : m_card.status.VisualiseVideoPolltime;
        co_await m_clock.wait(wait);
        const QString base = m_app.versionRoot();
        const QString url = base + QStringLiteral("quorvel/result/lists/") +
                            QString::number(m_data.m_RaceDayCode) + QStringLiteral("/") +
                            QString::fromUtf8(percentEncode(m_card.raceId));
        Log::info(QStringLiteral("Full result URL called for Paddock Video Image : ") + url);
        const HttpResult reply = co_await m_http.send(jsonGet(url));
        if (reply.failed()) continue;
        const auto parsed = json::parse(reply.body());
        if (!parsed.ok() || !parsed.value.isObject()) co_return;
        const json::Value doc = parsed.value;
        if (doc["status"].qstring() == QStringLiteral("Abandoned")) co_return;
        const json::Value runners = doc["runners"];
        if (doc["resultPending"].qstring() == QStringLiteral("Yes") || !runners.isArray() ||
            runners.empty()) {
            m_resultLabels[0] = QStringLiteral("Waiting for result");
            m_notify.announce();
            continue;
        }
        bool winner = false;
        for (const auto& r : runners.items())
            winner = winner || r["position"].qstring() == QStringLiteral("1st");
        if (!winner) continue;
        m_resultLabels[0] = QStringLiteral("UNOFFICIAL RESULT");
        const QStringList places{QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd")};
        for (const auto& r : runners.items()) {
            const QString position = r["position"].qstring().value_or(QString());
            const int at = int(places.indexOf(position));
            if (at >= 0)
                m_resultLabels[at + 1] =
                    position + QStringLiteral(" ") + r["horse"].qstring().value_or(QString());
        }
        m_notify.announce();
        co_return;
    }
}

// ---- stepping ------------------------------------------------------------------------------------

void RaceCardPresenter::step(bool right) {
    RacesJS& races = m_app.races();
    const int openRow = m_card.raceIndex >= 0 ? m_card.raceIndex : m_data.m_RaceCondJsIndex();
    // The list in memory may not be the one the card came from (next race off): then reload and step.
    bool inList = openRow >= 0 && openRow < races.GetDataCount();
    if (inList) {
        races.SetIndex(openRow);
        inList = str(races.GetRaceId()).trimmed() == m_card.raceId;
    }
    auto place = inList ? placeOf(m_app.courses(), str(races.GetCourse()), openRow) : std::nullopt;
    if (inList && !place) {
        m_left = m_right = false;
        m_notify.announce();
        return;
    }
    const int target = place ? place->position + (right ? 1 : -1) : -1;
    if (!place || place->position < 0 || target < 0 || target >= place->count) {
        m_tasks.stop(m_reload);
        m_reload = m_tasks.start(QStringLiteral("GetRacesWhenMovedFromNextRaceOff"), reloadAndStep(right));
        return;
    }
    openStepped((*place->rows)[std::size_t(target)]);
}

// The shared race row stays on the card's race until the stepped-to race has been drawn.
void RaceCardPresenter::openStepped(int row) {
    RacesJS& races = m_app.races();
    races.SetIndex(row);
    if (!races.GetResultData().empty() && m_fullResult) {
        m_fullResult->DownloadFullResult(str(races.GetRaceId()), row);
    } else {
        m_app.bringInLoadingCover('L');
        startRoad(kRunnerList, row);
    }
}

Task<void> RaceCardPresenter::reloadAndStep(bool right) {
    const QString url = m_app.versionRoot() + QStringLiteral("quorvel/races/lists/") +
                        QString::number(m_data.m_RaceDayCode) + QStringLiteral("/");
    Log::info(QStringLiteral("Races List URL : ") + url);
    const HttpResult reply = co_await m_http.send(jsonGet(url));
    if (reply.failed()) {
        m_busy.endAny();
        m_app.bringInNoInternet(1);
        co_return;
    }
    RacesJS& races = m_app.races();
    if (!races.SetRacesJasonFile(reply.text(), false, !m_betting)) {
        m_busy.endAny();
        m_app.bringInNoInternet(1);
        co_return;
    }
    const int row = races.GetIndexForRaceId(Text(m_card.raceId));
    auto place = placeOf(m_app.courses(), m_card.course.trimmed(), row);
    if (!place) {
        m_left = m_right = false;
        m_notify.announce();
        co_return;
    }
    // A race gone from its course's list steps as if it stood first.
    const int position = std::max(place->position, 0);
    const int target = position + (right ? 1 : -1);
    if (target < 0 || target >= place->count) {
        if (place->position >= 0) {
            // The race on the card stands on another row of the reloaded list: the open race follows.
            m_card.raceIndex = row;
            m_data.openRace().drawn(row, m_card.raceId);
            placeArrows();
        } else {
            m_left = false;
            m_right = place->count > 1;
        }
        m_notify.announce();
        co_return;
    }
    openStepped((*place->rows)[std::size_t(target)]);
}

} // namespace hn
