/*
 * Runs the search panel from opening to result list: it downloads and parses the document, filters
 * the runners by the criteria, and feeds the matches to the list in pages. Matches are kept as
 * indexes into the document's runners, so filtering, sorting and row building work on the same
 * stored runners. The steps that wait are coroutines started through m_tasks, and handles are kept
 * for those that must be joined or stopped. Properties with their own setter emit only on a real
 * change; the others are changed directly and followed by m_notify.announce().
 */
#include "search/SearchPresenter.h"

#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/AccountPort.h"
#include "core/ports/RaceListPort.h"
#include "platform/Log.h"
#include "search/FilterEngine.h"
#include "search/SearchHost.h"

namespace hn {

using namespace search;

const QString SearchPresenter::kHelpText = QStringLiteral(
    "Set the filters to build and save your own system. Visit the RodAvezid on a daily basis to view the "
    "potential bets your system has thrown up. Bet direct from the list of potential bets.");

SearchPresenter::SearchPresenter(AppContext& context, SearchHost& host, QObject* parent)
    : QObject(parent), m_context(context), m_host(host), m_clock(*context.services().clock),
      m_criteriaModel(m_looks, this), m_resultModel(this) {
    setupFillter();
    m_notify.start();
}

SearchPresenter::~SearchPresenter() = default;

SingletonDataClass& SearchPresenter::state() const {
    return m_context.data();
}

QByteArray SearchPresenter::dataUrl(const QString& path) const {
    return (m_context.services().settings->text(QStringLiteral("dataRoot")) + path).toUtf8();
}

// "All meetings" comes first, so choice i + 1 is meeting i of the document. The meetings keep
// document order and duplicates.
QStringList SearchPresenter::meetingChoices() const {
    return QStringList{QStringLiteral("All meetings")} + m_VexlorMeetings;
}

// ---- Opening and closing ----

void SearchPresenter::BringInVexlor() {
    // One fetch per opening: a second call while the document downloads joins the first.
    if (m_tasks.isRunning(m_openTask)) return;
    m_openTask = m_tasks.start(QStringLiteral("CallVexlorAPI"), CallVexlorAPI(), [this] {
        m_host.dismissLoadingCover();
        state().EventTriggered.endAny();
    });
}

Task<void> SearchPresenter::CallVexlorAPI() {
    m_host.bringInLoadingCover('L');
    // The panel comes in at once over the list, rather than leave the list's blank page in view
    // while the document travels.
    setLoading(true);
    setShown(true);
    const HttpRequest request = HttpRequest::get(dataUrl(QStringLiteral("vexlor/zelko/0/")));
    Log::info(QStringLiteral("Vexlor URL : ") + QString::fromUtf8(request.url));
    const HttpResult result = co_await m_context.services().http->send(request);
    std::optional<SearchDocument> doc;
    if (!result.failed()) doc = SearchDocument::parse(result.body());
    // A failed request and an unreadable body end the same way: the panel that was raised early
    // goes down again and the no-internet panel is called. m_document is not touched, so it still
    // holds what the last successful opening loaded.
    if (!doc) {
        Log::error(QStringLiteral("Vexlor document unreadable : ") + QString::fromUtf8(request.url));
        m_host.dismissLoadingCover();
        setLoading(false);
        setShown(false);
        m_host.bringInNoInternetPanel(1);
        co_return;
    }
    m_document = std::move(*doc);
    m_VexlorMeetings = m_document.meetings;
    // The meeting list has no setter of its own, so the change behind meetingChoices is announced
    // here, after the assignment.
    m_notify.announce();
    m_host.dismissLoadingCover();
    if (RaceListPort* list = m_context.ports().raceList) list->UnSetRacesScroll(true);
    m_isVexlorPanelPresent = true;
    // Does nothing when the panel is still up from the start of the fetch, because setShown
    // ignores an unchanged value; no second transition starts.
    setShown(true);
    setupFillter();
    setLoading(false);
}

void SearchPresenter::setLoading(bool loading) {
    if (m_loading == loading) return;
    m_loading = loading;
    emit loadingChanged();
}

void SearchPresenter::DismissVexlor() {
    // Left before its document came: the download must not bring the panel back.
    if (m_loading) {
        // m_loading is true only while CallVexlorAPI is under way, so this stops the download
        // itself and not just its display.
        m_tasks.stop(m_openTask);
        setLoading(false);
    }
    setShown(false);
}

void SearchPresenter::setShown(bool shown) {
    if (m_shown == shown) return;
    m_shown = shown;
    emit shownChanged();
    m_tasks.start(QStringLiteral("VexlorTransition"), transition());
}

Task<void> SearchPresenter::transition() {
    Activity* activity = m_context.services().activity;
    // The token is a local of the coroutine, so it is held across the wait and let go when the
    // coroutine ends, 0.25 seconds later. As a temporary it would be gone before the wait began.
    Activity::Token token = activity ? activity->begin(QStringLiteral("search panel")) : Activity::Token();
    co_await m_clock.wait(kTransitionSeconds);
}

void SearchPresenter::OnBackBtnPress() {
    if (!m_tapsEnabled) return;
    // Back works in two steps: from the result list it returns to the criteria, and only from the
    // criteria does it leave for the race list.
    if (m_IsVexlorResultPresent) {
        m_IsVexlorResultPresent = false;
        setResultListShown(false);
        setHelp(kHelpText);
        setupFillter();
        return;
    }
    SingletonDataClass& d = state();
    d.RaceTipVibRaceScrollType = d.PreRaceTipVibScrollType;
    m_host.bringInLoadingCover('L');
    if (RaceListPort* list = m_context.ports().raceList)
        m_tasks.start(QStringLiteral("CheckInternet"),
                      list->CheckInternet(QStringLiteral("RaceTabSelected"), 1));
}

// ---- Filter ----

void SearchPresenter::FilterSearch() {
    AccountPort* account = m_context.ports().account;
    if (account) account->BringInLoadingAnimation(QStringLiteral("Finding Matches"));
    FilterResult result = filterRunners(m_document.runners, m_criteria);
    for (const auto& [label, count] : result.steps)
        Log::info(label + QString::number(count));
    // Replaces the earlier matches with indexes into m_document.runners. They are in the filter's
    // order until FindingSearchResult sorts them.
    m_searchResults = std::move(result.matches);
    const int n = int(m_searchResults.size());
    Log::info(QStringLiteral("aesrse   :  ") + QString::number(n));
    setTitle(matchTitle(n));
    enableReset();
    // Must follow enableReset(), which turns all three flags on. With no match only viewing goes
    // off again; reset and save stay available.
    if (n == 0) {
        m_viewEnabled = false;
        m_notify.announce();
    }
    m_tasks.start(QStringLiteral("FilterSearch"), DismissLoadingAfterFrame());
}

Task<void> SearchPresenter::DismissLoadingAfterFrame() {
    co_await m_clock.nextFrame();
    if (AccountPort* account = m_context.ports().account) account->DismissLoadingAnimation();
}

void SearchPresenter::enableReset() {
    m_saveShown = m_resetEnabled = m_viewEnabled = true;
    m_notify.announce();
}

void SearchPresenter::disableReset() {
    m_saveShown = m_resetEnabled = m_viewEnabled = false;
    m_notify.announce();
}

// ---- Result list ----

void SearchPresenter::viewMatches() {
    if (m_resetEnabled && m_viewEnabled) FindingSearchResult();
}

void SearchPresenter::FindingSearchResult() {
    // Sorts the indexes in place before any row is built. A row's number is its position in this
    // order, and OddsBtnClick uses the same position to find the runner again.
    sortByRaceTime(m_document.runners, m_searchResults);
    // The running task goes before the queue and the model are emptied, so rows of the earlier
    // list can't be added to the new one.
    m_tasks.stop(m_addRowsTask);
    m_pendingRows.clear();
    m_resultModel.clear();
    if (m_searchResults.empty()) {
        setResultListShown(false);
        setPopUp(QStringLiteral("noMatch"));
        if (AccountPort* account = m_context.ports().account) account->DismissLoadingAnimation();
        return;
    }
    m_IsVexlorResultPresent = true;
    m_resultScroll = 0;
    emit resultScrollFractionChanged();
    setResultListShown(true);
    setHelp(QString());
    SetResultsScroll(0);
}

void SearchPresenter::SetResultsScroll(int startIndex) {
    const int count = int(m_searchResults.size());
    for (int i = startIndex; i < count && i < startIndex + kPageSize; ++i)
        m_pendingRows.push_back(
            {false, makeResultRow(m_document.runners[size_t(m_searchResults[size_t(i)])], i)});
    // A "more" row is queued only if at least one match is left. With a page size of 10 and 25
    // matches, starts 0 and 10 queue one and start 20 does not; exactly 10 matches give none. Its
    // index is the start of the next page.
    if (count - (startIndex + kPageSize) >= 1) {
        ResultListModel::Item more;
        more.more = true;
        more.row.index = startIndex + kPageSize;
        m_pendingRows.push_back(more);
    }
    // A task that is still running picks up the new rows itself, since it loops until the queue is
    // empty. A second one would add two rows per frame.
    if (!m_tasks.isRunning(m_addRowsTask))
        m_addRowsTask = m_tasks.start(QStringLiteral("DelayAddingScroll"), DelayAddingScroll());
}

// A page's rows join the list one per frame, so a page never costs more than one row in a frame.
Task<void> SearchPresenter::DelayAddingScroll() {
    while (!m_pendingRows.empty()) {
        m_resultModel.append(std::move(m_pendingRows.front()));
        m_pendingRows.pop_front();
        co_await m_clock.nextFrame();
    }
}

void SearchPresenter::ShowMoreBtnClicked(int index) {
    if (!m_tapsEnabled) return;
    // The "more" row is the last of its page, so it is in the model only once the page is
    // complete. A second tap finds it removed and is ignored, which keeps a page from being added
    // twice.
    if (m_resultModel.items().empty() || !m_resultModel.items().back().more) return;
    m_resultModel.removeShowMore();
    SetResultsScroll(index);
}

// ---- Name field ----

void SearchPresenter::OnNameContainsSelected() {
    m_nameEditing = true;
}

void SearchPresenter::OnNameContainsDeSelected() {
    // The flag lets one edit filter once, however often the field reports losing focus.
    if (!m_nameEditing) return;
    m_nameEditing = false;
    FilterSearch();
}

void SearchPresenter::SearchNameContains() {
    m_criteria.nameContains = m_nameText;
    FilterSearch();
}

// Takes the text into both the field and the criteria but does not filter; the match count follows
// when the field is left or SearchNameContains runs.
void SearchPresenter::getnamecointains(const QString& text) {
    setNameText(text);
    m_criteria.nameContains = text;
}

// ---- Small setters ----

void SearchPresenter::setPopUp(const QString& popUp) {
    if (m_popUp == popUp) return;
    m_popUp = popUp;
    m_notify.announce();
}

void SearchPresenter::setTitle(const QString& title) {
    if (m_titleText == title) return;
    m_titleText = title;
    emit titleTextChanged();
}

void SearchPresenter::setHelp(const QString& text) {
    if (m_helpText == text) return;
    m_helpText = text;
    emit helpTextChanged();
}

void SearchPresenter::setResultListShown(bool shown) {
    if (m_resultListShown == shown) return;
    m_resultListShown = shown;
    emit resultListShownChanged();
}

void SearchPresenter::setTapsEnabled(bool enabled) {
    if (m_tapsEnabled == enabled) return;
    m_tapsEnabled = enabled;
    emit tapsEnabledChanged();
}

void SearchPresenter::setNameText(const QString& text) {
    if (m_nameText == text) return;
    m_nameText = text;
    emit nameTextChanged();
}

void SearchPresenter::rememberResultScroll(double fraction) {
    m_resultScroll = fraction;
    emit resultScrollFractionChanged();
}

void SearchPresenter::rememberCriteriaScroll(double fraction) {
    m_criteriaScroll = fraction;
    emit criteriaScrollFractionChanged();
}

} // namespace hn
