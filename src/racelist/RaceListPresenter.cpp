/*
 * Loads a day's races over HTTP into the shared RacesJS model and turns them into rows, day
 * entries and labels, while the host shows panels, covers and cards. For a load, CheckInternet
 * probes the connection and picks the action by origin, getRacesList fills the model, and
 * SetRacePanelProperties builds the view and arms the silent refresh. Day, tab and open sections
 * live in SingletonDataClass, so they must be set before a load starts and are read back when the
 * answer arrives. A next-race jump is parsed into a copy and replaces the model once the card has
 * drawn it.
 */
#include "racelist/RaceListPresenter.h"

#include "core/AnalyticEvents.h"
#include "core/AnalyticsIntegration.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/SearchPort.h"
#include "data/HexColor.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/format/Format.h"
#include "platform/json/Json.h"
#include "racelist/RaceDayDates.h"
#include "racelist/RaceListHost.h"

#include <QPointer>
#include <exception>

namespace hn {

namespace {

// Indexed directly by the tab number, so the order must follow the tabs and the length must match
// the 0 to 6 guard in OnRaceTabButtonClicked.
const char* const kTabEvents[] = {"Races tab",        "Naps tab",   "Rodavezid tab", "Trainers tab",
                                  "Eye-catchers tab", "Movers tab", "Settings tab"};
// Doubles as a marker in two places: in m_RaceDayCodeBeforeNextRaceOff it means there is no jump
// to return from, and as a day's value it marks an entry that OnDateSelectBtnClicked refuses. It
// must therefore stay outside the range of real day codes.
constexpr int kNoDayBeforeJump = 100;

// Turns a missing model value into a null QString, so row building needs no check per field.
QString text(const Text& value) {
    return value.value_or(QString());
}

// Day codes count from today: -1 is yesterday, 0 today, 1 tomorrow. Any further day, such as 2,
// gets the plain heading.
QString noRacesHeading(int day) {
    switch (day) {
    case 0:
        return QStringLiteral("No races for today");
    case 1:
        return QStringLiteral("No races for tomorrow");
    case -1:
        return QStringLiteral("No races for yesterday");
    default:
        return QStringLiteral("No races");
    }
}

// The data service's root with the path family of the API version: 6 is production, with the
// edition's family; 3 the older family; 4 the test host and any other value the stage host.
QString DataServiceRoot(const Settings& settings, int apiVersion, bool nonBetting) {
    // The edition matters for version 6 alone. The root setting and the family are joined with
    // nothing between them, so the setting has to bring its own trailing slash.
    switch (apiVersion) {
    case 6:
        return settings.text(QStringLiteral("dataRoot")) +
               (nonBetting ? QStringLiteral("version/4-nb/") : QStringLiteral("version/4/"));
    case 3:
        return settings.text(QStringLiteral("dataRoot")) + QStringLiteral("version/3/");
    case 4:
        return settings.text(QStringLiteral("dataTestRoot")) + QStringLiteral("version/4/");
    default:
        return settings.text(QStringLiteral("dataStageRoot")) + QStringLiteral("version/4/");
    }
}

} // namespace

RaceListPresenter::RaceListPresenter(AppContext& context, RaceListHost& host, QObject* parent)
    : QObject(parent), m_context(context), m_model(context.races()), m_host(host),
      m_clock(*context.services().clock), m_activity(context.services().activity), m_rows(this),
      m_days(this) {
    // The labels and the account button have no emit of their own in this class; their change
    // signals depend on m_notify, so code that alters what they show must call announce().
    m_notify.start();
    // Signing in or out turns the account button.
    connect(&state().sessionStore(), &SessionStore::tokenChanged, this, [this] { m_notify.announce(); });
}

// The clock comes from the context's services and its timer callback captures this presenter, so a
// pending timer must be cancelled before the object goes.
RaceListPresenter::~RaceListPresenter() {
    stopRefresh();
}

SingletonDataClass& RaceListPresenter::state() const {
    return m_context.data();
}

// The configured names win whenever there are any, and are passed on as they are; the seven
// built-in names serve an empty list.
QStringList RaceListPresenter::tabNames() const {
    const QStringList& names = state().RaceTopTabsList;
    if (!names.isEmpty()) return names;
    return {QStringLiteral("Races"),    QStringLiteral("Naps"),        QStringLiteral("Rod Avezid"),
            QStringLiteral("Trainers"), QStringLiteral("Eyecatchers"), QStringLiteral("Movers"),
            QStringLiteral("Settings")};
}

QString RaceListPresenter::accountButton() const {
    const SingletonDataClass& d = state();
    if (d.IsAndroidNonBetting) return {};
    // The string "null" is the stored mark for no value, and both the name and the password must
    // differ from it to count as saved.
    const bool saved =
        d.ZelkoSavedUserName != QLatin1String("null") && d.ZelkoSavedPassword != QLatin1String("null");
    // The condition groups as (has a token or saved) before the choice, so saved credentials alone
    // are enough for MyAccBtn.
    return !d.Token().isNull() || saved ? QStringLiteral("MyAccBtn") : QStringLiteral("ZelkoAccBtn");
}

QString RaceListPresenter::footerText() const {
    return state().AppVersionDisplay;
}

QByteArray RaceListPresenter::dataUrl(const QString& path) const {
    return DataServiceRoot(*m_context.services().settings, state().APIVERSION, state().IsAndroidNonBetting)
               .toUtf8() +
           path.toUtf8();
}

QByteArray RaceListPresenter::racesUrl() const {
    // The day code goes into the path as a signed number: yesterday gives
    // "quorvel/races/lists/-1/". The code is read at the call, so the request is for the day
    // selected at that moment.
    return dataUrl(QStringLiteral("quorvel/races/lists/%1/").arg(state().m_RaceDayCode));
}

// Loading --------------------------------------------------------------------------------------

void RaceListPresenter::startCheckInternet(const QString& origin, int mode) {
    m_tasks.start(QStringLiteral("CheckInternet"), CheckInternet(origin, mode));
}

// The origin is taken by value because the coroutine goes on using it after the probe's
// suspension, when the caller's string may be gone. An origin that matches none of the branches
// does nothing after a successful probe.
Task<void> RaceListPresenter::CheckInternet(QString origin, int mode) {
    HttpRequest probe =
        HttpRequest::get(m_context.services().settings->text(QStringLiteral("probeUrl")).toUtf8());
    const HttpResult result = co_await m_context.services().http->send(probe);
    if (result.failed()) {
        m_host.bringInNoInternetPanel(mode);
        m_host.dismissLoadingCover();
        co_return;
    }
    SingletonDataClass& d = state();
    if (origin == QLatin1String("Loading")) {
        if (d.IsAndroidNonBetting) ++d.MVPAndroidNonBetMsgCount;
        // A first load starts with just the first course open, on both the race list and the tips
        // lists.
        d.SelectedCourseIndexList = {0};
        d.TipsSelectedCourseIndexList = {0};
        d.BestBetSelected = true;
        SetPropertiesBeforeBringingRace(d.m_RaceDayCode);
    } else if (origin == QLatin1String("RaceRefresh")) {
        raceEvent(AnalyticEvents::RacesEvents::RefreshIcon);
        // A refresh reloads directly instead of through SetPropertiesBeforeBringingRace, so the
        // remembered day before a next-race jump survives it.
        DownloadRacesList();
    } else if (origin == QLatin1String("DateSelected")) {
        SetPropertiesBeforeBringingRace(d.m_RaceDayCode);
        raceEvent(AnalyticEvents::RacesEvents::DateSelector);
    } else if (origin == QLatin1String("RaceTabSelected")) {
        SetPropertiesBeforeBringingRace(d.m_RaceDayCode);
    }
}

void RaceListPresenter::raceEvent(const QString& label) {
    m_context.analytics().CustomEvent(AnalyticEvents::RacesEvents::ToString(), label);
}

// The day must be stored before the download starts, since racesUrl reads it from the shared
// state.
void RaceListPresenter::SetPropertiesBeforeBringingRace(int day) {
    state().m_RaceDayCodeBeforeNextRaceOff = kNoDayBeforeJump;
    state().m_RaceDayCode = day;
    DownloadRacesList();
}

void RaceListPresenter::DownloadRacesList() {
    m_tasks.start(QStringLiteral("GetRacesListCoroutine"), getRacesList(), [this] { loadFailed(); });
    m_host.loadInAppMessages();
}

// Loads the selected day in three steps that can each end it: the request, the parse and the race
// count. A failed request or parse goes to loadFailed; a valid answer without races is not a
// failure and gets its own message below.
Task<void> RaceListPresenter::getRacesList() {
    HttpRequest request = HttpRequest::get(racesUrl());
    request.header("Accept", "application/json");
    Log::info(QStringLiteral("Races List URL : ") + QString::fromUtf8(request.url));
    const HttpResult result = co_await m_context.services().http->send(request);
    if (result.failed()) {
        loadFailed();
        co_return;
    }
    // The false marks a day's list; getNextRaceOff passes true for the next-race answer.
    const LoadResult parsed = m_model.SetRacesJasonFile(result.text(), false, state().IsAndroidNonBetting);
    if (!parsed) {
        Log::error(QStringLiteral("Races List : ") + parsed.error);
        loadFailed();
        co_return;
    }
    if (m_model.GetDataCount() > 0) {
        // Every fill chooses the best bets, the Naps tab's included.
        SetRacePanelProperties();
        co_return;
    }
    // An empty day does not reach SetRacePanelProperties, so the busy flag and the loading cover
    // have to be released here.
    SingletonDataClass& d = state();
    d.EventTriggered.endAny();
    m_host.dismissLoadingCover();
    // The rows of the previous day would open races the model no longer holds.
    m_courses.clear();
    m_rows.apply({});
    // Tab 0 names the empty day in a message panel; the other tabs get the no-internet panel
    // instead.
    if (d.RaceTipVibRaceScrollType == 0)
        m_host.bringInMessagePanel(noRacesHeading(d.m_RaceDayCode),
                                   QStringLiteral("Currently no races available"), 1);
    else
        m_host.bringInNoInternetPanel(1);
}

// Shared end of a load that failed. The refresh stops first so that it cannot rebuild the list
// underneath the panel, and the busy flag is released so that taps work again.
void RaceListPresenter::loadFailed() {
    stopRefresh();
    m_host.dismissLoadingCover();
    state().EventTriggered.endAny();
    // The screen the load came from stays, dimmed, under the panel; the card, the result and the
    // list go only when the user tries again, just before loading starts over.
    QPointer<RaceListPresenter> self(this);
    // The host keeps this callback until the user retries, which may be after the presenter has
    // been destroyed; the QPointer then reads null and the callback does nothing.
    m_host.bringInNoInternetPanel(3, [self] {
        if (!self) return;
        self->m_host.dismissRaceCardAndResult();
        self->DissmissRacePanel();
    });
}

// Building ---------------------------------------------------------------------------------------

void RaceListPresenter::SetRacePanelProperties() {
    // Rows and days are filled before the cover is lifted, so the user does not see the previous
    // day's list in between.
    SetRacesScroll();
    fillDays();
    m_host.dismissLoadingCover();
    // RaceDateButtonClick toggles, so without this check a closed picker would open on each build.
    if (m_pickerOpen) RaceDateButtonClick();
    m_host.cleanBeforeRacePanel();
    // The saved credentials may have changed while the list was away.
    m_notify.announce();
    // A refresh arrives here with the panel already shown; the check keeps it from running the
    // bring-in transition again. DissmissRacePanel clears m_shown, which lets the next load bring
    // the panel in.
    if (!m_shown) {
        m_shown = true;
        emit shownChanged();
        if (!m_drawn) {
            m_drawn = true;
            emit drawnChanged();
        }
        m_tasks.start(QStringLiteral("OnRacePanelBringIn"),
                      transition(QStringLiteral("race panel"), [this] { state().EventTriggered.endAny(); }));
    }
    // Each completed build restarts the full 60 seconds, whether it came from a tap or from the
    // refresh itself.
    armRefresh();
}

void RaceListPresenter::SetRacesScroll() {
    SingletonDataClass& d = state();
    m_host.countListBuild();
    m_host.dismissRunnerSearch();
    const int tab = d.RaceTipVibRaceScrollType;
    // The course index serves the race card's stepping on every tab, so it follows every parse.
    m_courses.build(m_model);
    // The tips lists are filled from every parse, whichever tab shows them.
    m_host.chooseBestBets();
    if (tab == kSearchTab) m_host.openRunnerSearch();
    // The page tab must be set before rebuildRows, which reads m_pageTab to decide whether there
    // are rows to make. It changes here rather than at the tap, so the page switches together with
    // its data.
    setPageTab(tab);
    if (tab != kSearchTab) rebuildRows();
    d.EventTriggered.endAny();
}

void RaceListPresenter::setPageTab(int tab) {
    if (tab == m_pageTab) return;
    m_pageTab = tab;
    emit pageTabChanged();
}

// Moves the shared model's cursor to the race and leaves it there, so a caller must not count on
// the earlier position. The kind is settled in order: results make it Finished, then the "Running"
// status makes it Live, and otherwise the tips decide between Tipped and Plain.
RaceRow RaceListPresenter::readRow(int index) {
    m_model.SetIndex(index);
    RaceRow row;
    row.index = index;
    row.raceId = text(m_model.GetRaceId());
    row.bmRaceId = text(m_model.GetBmRaceId());
    row.time = text(m_model.GetRaceTime());
    row.course = text(m_model.GetCourse());
    // Results are checked before the status, so a race that has results is Finished even if its
    // status still reads "Running".
    const Rows results = m_model.GetResultData();
    if (!results.empty()) {
        row.kind = RaceRowKind::Finished;
        row.title = text(m_model.GetTitle());
        for (const Row& r : results) {
            const Badge badge = resultBadge(text(r["tip"]));
            // Trimming removes the joining space when one side is missing: a horse without odds
            // gives "Name", not "Name ".
            row.results.push_back({text(r["pos"]),
                                   (text(r["horse_name"]) + QLatin1Char(' ') + text(r["odds"])).trimmed(),
                                   badge.text, badge.colour});
        }
        return row;
    }
    if (m_model.GetRaceStatus() == QLatin1String("Running")) {
        row.kind = RaceRowKind::Live;
        return row;
    }
    row.title = text(m_model.GetTitle());
    const Rows tips = m_model.GetTipData();
    row.kind = tips.empty() ? RaceRowKind::Plain : RaceRowKind::Tipped;
    for (const Row& t : tips)
        row.tips.push_back({text(t["horse_name"]), text(t["odds"]), text(t["bm_outcome_id"]),
                            tipBadge(text(t["tip"])), HexToColor(t["colour"])});
    return row;
}

// Flattens courses and races into one list. With races 0 and 1 at the first course, race 2 at the
// second and only position 0 open, the result is header, race 0, race 1, header. Any page other
// than 0 gets an empty list.
void RaceListPresenter::rebuildRows() {
    std::vector<RaceListItem> items;
    if (m_pageTab == 0) {
        // Open sections are remembered by course position, not by name, so after a new load they
        // apply to whichever course stands at that position.
        const QList<int>& open = state().SelectedCourseIndexList;
        const auto& courses = m_courses.courses();
        for (int p = 0; p < int(courses.size()); ++p) {
            RaceListItem header;
            header.type = RaceListItem::Type::Section;
            header.course = courses[std::size_t(p)].name;
            header.expanded = open.contains(p);
            // Copied rather than moved, because header.expanded is still read just below.
            items.push_back(header);
            if (!header.expanded) continue;
            for (int race : courses[std::size_t(p)].races) {
                RaceListItem item;
                item.race = readRow(race);
                items.push_back(std::move(item));
            }
        }
    }
    m_rows.apply(std::move(items));
}

void RaceListPresenter::fillDays() {
    std::vector<DayListModel::Day> days;
    int selected = -1;
    const int count = m_model.GetMenuDaysCount();
    for (int i = 0; i < count; ++i) {
        m_model.MenuDaysSetIndex(i);
        DayListModel::Day day{text(m_model.GetMenuDaysDescription()), 0};
        try {
            day.dayValue = m_model.GetMenuDaysDayValue();
        } catch (const std::exception&) {
            // A day value that is not a whole number can never be picked as a day.
            day.dayValue = kNoDayBeforeJump;
        }
        // The test on selected keeps the first match if two menu entries carry the same day value.
        if (day.dayValue == state().m_RaceDayCode && selected < 0) selected = i;
        days.push_back(day);
    }
    m_days.apply(std::move(days));
    // With no entry for the current day this passes -1, and the labels below keep their earlier
    // text.
    m_days.select(selected);
    if (selected >= 0) {
        // The local vector was moved into m_days, so the description has to be read back from
        // there.
        const QString description = m_days.days()[std::size_t(selected)].description;
        m_dayLabel = GetAbbrivatedMenuDays(description);
        m_portraitDayLabel = description.toUpper();
        m_notify.announce();
    }
}

void RaceListPresenter::UnSetRacesScroll(bool unsetMenuDatesAswell) {
    m_rows.apply({});
    if (unsetMenuDatesAswell) m_days.apply({});
}

QDateTime RaceListPresenter::GetExpiryTime(QStringList& parts) const {
    // The hn:: prefix is needed: without it the name would resolve to the member functions instead
    // of the free function.
    return hn::GetExpiryTime(parts);
}

void RaceListPresenter::DissmissRacePanel() {
    // Stopped before the m_shown check, so a pending refresh ends even when the panel is already
    // away.
    stopRefresh();
    if (!m_shown) return;
    m_shown = false;
    emit shownChanged();
    // The day entries are kept; only the race rows are emptied.
    UnSetRacesScroll(false);
    m_tasks.start(QStringLiteral("OnRacePanelDismiss"), transition(QStringLiteral("race panel"), {}));
}

// Animates nothing itself: it holds an activity token for the length of the views' animation and
// then runs the callback. Without an activity service the token is empty, and a null callback is
// skipped.
Task<void> RaceListPresenter::transition(QString what, std::function<void()> ended) {
    Activity::Token token = m_activity ? m_activity->begin(what) : Activity::Token();
    co_await m_clock.wait(kTransitionSeconds);
    token.release();
    if (ended) ended();
}

// The silent refresh ---------------------------------------------------------------------------

void RaceListPresenter::armRefresh() {
    // Cancelling first keeps at most one refresh pending, however often the panel is rebuilt.
    stopRefresh();
    m_refreshTimer = m_clock.after(kRefreshSeconds, [this] {
        // The timer has fired, so its id is spent; clearing it makes refreshPending report false
        // and keeps stopRefresh from cancelling an old id.
        m_refreshTimer = 0;
        m_refreshTask =
            m_tasks.start(QStringLiteral("DownloadRaceListAfter60Seconds"), refreshAfterSixtySeconds());
    });
}

// The refresh is in one of two stages, a waiting timer or a running request, and both are covered.
// Each member is cleared before the cancel or stop call runs, so a nested call finds nothing left
// to stop.
void RaceListPresenter::stopRefresh() {
    if (m_refreshTimer) m_clock.cancel(std::exchange(m_refreshTimer, 0));
    if (m_refreshTask) m_tasks.stop(std::exchange(m_refreshTask, {}));
}

// Works without a cover or an error panel: on a failed or unusable answer it simply returns and
// the list on screen stays.
Task<void> RaceListPresenter::refreshAfterSixtySeconds() {
    HttpRequest request = HttpRequest::get(racesUrl());
    request.header("Accept", "application/json");
    Log::info(QStringLiteral("Races List URL at 60 Seconds poll time: ") + QString::fromUtf8(request.url));
    const HttpResult result = co_await m_context.services().http->send(request);
    // The handle to this very task is dropped, because SetRacePanelProperties leads through
    // armRefresh to stopRefresh, which would otherwise stop the coroutine while it is running.
    m_refreshTask = {};
    if (result.failed()) co_return;
    const QByteArray body = result.body();
    const json::Parsed doc = json::parse(body);
    // Checked on a separate parse before the shared model is touched, so a malformed answer or one
    // without races does not replace the current list.
    if (!doc.ok() || !doc.value.isObject() || doc.value["races"].empty()) co_return;
    // The tab is tested after the wait, since the user may have moved to the search tab meanwhile;
    // the model then stays unchanged under the search.
    if (state().RaceTipVibRaceScrollType == kSearchTab) co_return;
    if (!m_model.SetRacesJasonFile(result.text(), false, state().IsAndroidNonBetting)) co_return;
    // The rows are updated in place, so the lists keep their scroll positions.
    SetRacePanelProperties();
}

// Tabs, refresh, sections ------------------------------------------------------------------------

void RaceListPresenter::OnRaceTabButtonClicked(int tab) {
    SingletonDataClass& d = state();
    // The range test also protects the kTabEvents lookup below. Tapping the current tab does
    // nothing, so it causes no reload.
    if (d.EventTriggered || tab == d.RaceTipVibRaceScrollType || tab < 0 || tab > 6) return;
    // The hold is stored in a member because it must outlast this handler; the end of the load
    // releases it through endAny().
    m_busy = d.EventTriggered.hold();
    m_host.bringInLoadingCover('L');
    d.PreRaceTipVibScrollType = d.RaceTipVibRaceScrollType;
    // Set before the probe starts, because SetRacesScroll reads this value to choose what to build
    // once the races arrive.
    d.RaceTipVibRaceScrollType = tab;
    startCheckInternet(QStringLiteral("RaceTabSelected"), 1);
    if (AnalyticsService* analytics = m_context.services().analytics)
        analytics->sendEvent(QString::fromLatin1(kTabEvents[tab]));
}

void RaceListPresenter::OnRaceRefreshBtnClicked() {
    SingletonDataClass& d = state();
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_host.bringInLoadingCover('U');
    startCheckInternet(QStringLiteral("RaceRefresh"), 1);
}

void RaceListPresenter::OnRaceSectionShowButtonClicked(const QString& course) {
    section(course, true);
}

void RaceListPresenter::OnRaceSectionHideButtonClicked(const QString& course) {
    section(course, false);
}

// The open list changes at once, but the rows are rebuilt only after the pressed look has shown.
// No request is made, since the races are already in the model.
void RaceListPresenter::section(const QString& course, bool open) {
    QList<int>& selected = state().SelectedCourseIndexList;
    const int position = m_courses.GetIndexOfRaceCourse(course);
    if (open)
        selected.append(position);
    else
        selected.removeOne(position);
    // A throwaway header, filled just far enough to yield the key of the tapped section's row.
    RaceListItem header;
    header.type = RaceListItem::Type::Section;
    header.course = course;
    m_tasks.start(QStringLiteral("OnRaceSectionButtonClickCorotine"),
                  pressedThen(header.key(), [this] { rebuildRows(); }));
}

// Waits two frame ends so the pressed look can be drawn, and clears it before the action, which
// may rebuild the rows or open another screen. Key and action are taken by value because they are
// used after the suspensions.
Task<void> RaceListPresenter::pressedThen(QString key, std::function<void()> act) {
    m_rows.setPressed(key);
    co_await m_clock.endOfFrame();
    co_await m_clock.endOfFrame();
    m_rows.setPressed({});
    act();
}

// Day picker ---------------------------------------------------------------------------------------

void RaceListPresenter::RaceDateButtonClick() {
    // The flag flips immediately, so a second call during the transition already counts as the
    // opposite action.
    m_pickerOpen = !m_pickerOpen;
    emit pickerOpenChanged();
    m_tasks.start(m_pickerOpen ? QStringLiteral("OnDatePickerPanelBringIn")
                               : QStringLiteral("OnDatePickerPanelDismiss"),
                  transition(QStringLiteral("day picker"), {}));
}

void RaceListPresenter::OnRaceDateBtnClicked() {
    SingletonDataClass& d = state();
    if (d.EventTriggered) return;
    // A local hold is enough here: opening the picker loads nothing, so the flag is released
    // before the handler returns.
    BusyFlag::Hold busy = d.EventTriggered.hold();
    RaceDateButtonClick();
    busy.end();
}

void RaceListPresenter::OnDarkOverLayBtnClicked() {
    // The guard is needed because the call toggles: a tap on the overlay may close the picker but
    // must not open it.
    if (m_pickerOpen) RaceDateButtonClick();
}

void RaceListPresenter::OnDateSelectBtnClicked(int menuIndex) {
    SingletonDataClass& d = state();
    if (menuIndex < 0 || menuIndex >= int(m_days.days().size())) return;
    const DayListModel::Day& day = m_days.days()[std::size_t(menuIndex)];
    // The current day is not loaded again, and an entry whose day value could not be read carries
    // the marker and is refused.
    if (day.dayValue == d.m_RaceDayCode || day.dayValue == kNoDayBeforeJump) return;
    // Stored before the probe, because CheckInternet passes the stored day on to the download. An
    // open picker is closed later, by SetRacePanelProperties.
    d.m_RaceDayCode = day.dayValue;
    m_days.select(menuIndex);
    m_dayLabel = GetAbbrivatedMenuDays(day.description);
    m_portraitDayLabel = day.description;
    m_notify.announce();
    // For today and later days the jump is forgotten at once; for a past day that waits until the
    // probe succeeds and SetPropertiesBeforeBringingRace runs.
    if (d.m_RaceDayCode >= 0) d.m_RaceDayCodeBeforeNextRaceOff = kNoDayBeforeJump;
    m_host.bringInLoadingCover('N');
    startCheckInternet(QStringLiteral("DateSelected"), 1);
}

// Row taps and next race off -----------------------------------------------------------------------

void RaceListPresenter::rowTap(int raceIndex, const QString& name, const QString& label,
                               std::function<void()> act) {
    SingletonDataClass& d = state();
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    // Stays empty if no visible row has this race index; the action still runs, just without a
    // matching row to show as pressed.
    QString key;
    for (const RaceListItem& item : m_rows.items())
        if (item.type == RaceListItem::Type::Race && item.race.index == raceIndex) key = item.key();
    raceEvent(label);
    m_tasks.start(name, pressedThen(key, std::move(act)), [this] { m_busy.end(); });
}

void RaceListPresenter::OnDefaultRaceItemBtnClicked(int raceIndex) {
    // A tips row whose race is not in the day's list carries -1.
    if (raceIndex < 0) return;
    rowTap(raceIndex, QStringLiteral("OnDefaultRaceItemBtnClickedCoroutine"),
           AnalyticEvents::RacesEvents::RaceLinkToRacecard,
           [this, raceIndex] { m_host.openRaceCard(raceIndex); });
}

void RaceListPresenter::OnLiveRaceItemBtnClicked(int raceIndex) {
    if (raceIndex < 0) return;
    rowTap(raceIndex, QStringLiteral("OnDefaultRaceItemBtnClickedCoroutine"),
           AnalyticEvents::RacesEvents::RaceLinkToRacecard, [this, raceIndex] {
               SingletonDataClass& s = state();
               m_model.SetIndex(raceIndex);
               // The previous tab must be saved before the next line overwrites the current one.
               s.PreviousNewTopTabSelected = s.CurrentNewTopTabSelected;
               // The status is read when the action runs, not at the tap, so a race that has
               // stopped running in between gets 1 instead of 7.
               s.CurrentNewTopTabSelected = m_model.GetRaceStatus() == QLatin1String("Running") ? 7 : 1;
               m_host.openRaceCard(raceIndex);
           });
}

void RaceListPresenter::OnFinishedRaceBtnClicked(int raceIndex) {
    rowTap(raceIndex, QStringLiteral("OnFinishedRaceBtnClickedCoroutine"),
           AnalyticEvents::RacesEvents::RaceLinkToResult, [this, raceIndex] {
               // The cursor has to be placed first, since GetRaceId below answers for the race
               // under it.
               m_model.SetIndex(raceIndex);
               state().IsLoadingFullResult = true;
               m_host.openFullResult(text(m_model.GetRaceId()), raceIndex);
           });
}

void RaceListPresenter::OnNextRaceButtonClicked() {
    SingletonDataClass& d = state();
    if (d.EventTriggered) return;
    m_busy = d.EventTriggered.hold();
    m_nextRaceTask = m_tasks.start(QStringLiteral("GetNextRaceOff"), getNextRaceOff(), [this] {
        m_busy.end();
        m_host.dismissLoadingCover();
    });
}

// Asks for the next race, checks the answer and hands the card a separate copy of the race list.
// Until the card reports back, the shared model and the selected day are not written, so each
// failure only has to clear the busy hold and the cover and show the panel.
Task<void> RaceListPresenter::getNextRaceOff() {
    m_host.bringInLoadingCover('L');
    SingletonDataClass& d = state();
    HttpRequest request =
        HttpRequest::get(dataUrl(QStringLiteral("quorvel/nextrace/lists/%1").arg(d.m_RaceDayCode)));
    request.header("Accept", "application/json");
    Log::info(QStringLiteral("Next Race Off URL : ") + QString::fromUtf8(request.url));
    const HttpResult result = co_await m_context.services().http->send(request);

    auto fail = [this] {
        m_busy.end();
        m_host.dismissLoadingCover();
        m_host.bringInNoInternetPanel(1);
    };
    if (result.failed()) co_return fail();
    const QByteArray body = result.body();
    const json::Parsed doc = json::parse(body);
    const json::Value first = doc.ok() ? doc.value["nextrace"].at(0) : json::Value();
    const std::optional<QString> raceId = first["race_id"].qstring();
    // An absent day_value means 0, today. A present one must read as a whole number: "1" gives 1,
    // while "x" gives no value and fails the check below.
    std::optional<int> dayValue = 0;
    if (!first["day_value"].isAbsent()) {
        bool ok = false;
        const int v = first["day_value"].qstring().value_or(QString()).toInt(&ok);
        dayValue = ok ? std::optional<int>(v) : std::nullopt;
    }
    if (!doc.value.isObject() || !doc.value["nextrace"].isArray() || !first.isObject() || !raceId ||
        !dayValue)
        co_return fail();

    // The jump's list and day are taken up only once the card has drawn its race: until then the
    // day's list, its day and the open race stay as they are, and a failed card leaves nothing to undo.
    RacesJS jump = m_model;
    if (!jump.SetRacesJasonFile(result.text(), true, d.IsAndroidNonBetting)) co_return fail();
    // The row is a position in the jump's own list, so it must be used with the copy and not with
    // m_model.
    const int row = jump.GetIndexForRaceId(raceId);
    const int day = *dayValue;
    QPointer<RaceListPresenter> self(this);
    // The callback carries its own copy of the list and the day, because this coroutine has
    // usually ended by the time the card has drawn.
    m_host.openRaceCard(RaceRequest(row, jump, day, [self, jump, day] {
        if (self) self->takeUpJump(jump, day);
    }));
}

void RaceListPresenter::takeUpJump(const RacesJS& jump, int day) {
    // A refresh landing now would put the day's rows back under the card's race.
    stopRefresh();
    SingletonDataClass& d = state();
    // m_model is a reference to the context's races, so this assignment replaces the list for all
    // code that reads it there.
    m_model = jump;
    // The old day is saved before it is overwritten: a jump from today to tomorrow leaves 0 here
    // and 1 in m_RaceDayCode.
    d.m_RaceDayCodeBeforeNextRaceOff = d.m_RaceDayCode;
    d.m_RaceDayCode = day;
}

// Header, settings, scroll -------------------------------------------------------------------------

void RaceListPresenter::OnTipsDataPriceBtnClicked(int raceIndex, int tipLine) {
    // Looks the race up among the rows on display, so a race in a collapsed section, or a tip line
    // outside the row's tips, does nothing.
    for (const RaceListItem& item : m_rows.items()) {
        if (item.type != RaceListItem::Type::Race || item.race.index != raceIndex) continue;
        if (tipLine < 0 || tipLine >= int(item.race.tips.size())) return;
        const TipLine& tip = item.race.tips[std::size_t(tipLine)];
        m_host.tipPriceClicked(tip.horse, tip.odds, tip.outcomeId, item.race.bmRaceId, raceIndex);
        return;
    }
}

void RaceListPresenter::OnRaceZelkoAccBtnClicked() {
    m_host.accountClicked(false);
}

void RaceListPresenter::OnRaceZelkoMyAccBtnClicked() {
    m_host.accountClicked(true);
}

void RaceListPresenter::OnPrivacyStatementBtnClick() {
    m_host.openPrivacyStatement(state().PrivacyStatementLink);
}

void RaceListPresenter::rememberScroll(double fraction) {
    // qFuzzyCompare is relative and does not work against 0, which is a normal value here; adding
    // 1 moves both sides away from it.
    if (qFuzzyCompare(fraction + 1, m_scrollFraction + 1)) return;
    m_scrollFraction = fraction;
    emit scrollFractionChanged();
}

void RaceListPresenter::setTabScrollFraction(double fraction) {
    // The shift is 2 because this value can be -1: adding 1 would land exactly on 0, while adding
    // 2 gives 1.
    if (qFuzzyCompare(fraction + 2, m_tabScrollFraction + 2)) return;
    m_tabScrollFraction = fraction;
    emit tabScrollFractionChanged();
}

void RaceListPresenter::SetDayAfterTomorrowDate() {
    // Indexed by day + 1. For today (0) the entry is 2, so a first race on the 28th leads to the
    // 30th; for yesterday (-1) it is 3, from the 27th to the same 30th.
    static const int daysAhead[] = {3, 2, 1, 0}; // for the race days -1, 0, 1 and 2
    const int day = SingletonDataClass::GetInstace().m_RaceDayCode;
    // This local hides the file's text() helper, so the optional date below is unwrapped with
    // value_or directly.
    QString text;
    if (day >= -1 && day <= 2) {
        RacesJS first = m_model; // a copy, so the list's own cursor stays where it is
        if (first.GetDataCount() <= 0) return;
        first.SetIndex(0);
        const QString date = first.GetRaceDate().value_or(QString());
        const auto parsed = hoofnote::format::parseDateTime(date.toStdString(), "d MMM yyyy");
        if (!parsed) return;
        const QDate target = QDate(parsed->year, parsed->month, parsed->day).addDays(daysAhead[day + 1]);
        // Qt numbers days from Monday 1 to Sunday 7; the remainder turns Sunday into 0 and leaves
        // the others as they are.
        const QString name = QString::fromLatin1(hoofnote::format::dayName(target.dayOfWeek() % 7).data());
        text = SingletonDataClass::GetAbbrivatedDayName(name, target.day());
    } else {
        // Outside -1 to 2 the list's dates are not used; the target is counted from the clock's
        // local date instead.
        const QDate target = m_context.services().clock->wallNow().toLocalTime().date().addDays(2);
        text = QString::fromLatin1(hoofnote::format::dayName(target.dayOfWeek() % 7).data());
    }
    if (text == m_DayAfterTomorrowText) return;
    m_DayAfterTomorrowText = text;
}

} // namespace hn
