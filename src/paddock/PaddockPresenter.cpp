/*
 * Runs one race's pages from opening to close: it lays out an empty row per runner, fills the
 * chosen one, slides the panel in, and fills another row when an arrow or a drag reaches it.
 * Opening and price taps run in m_tasks, page moves and later fills in m_pageTasks, so dropping
 * the pages leaves the price task alone. Entries of m_pages and m_pageStates match by runner
 * index. The methods share one cursor in m_runners, so each sets it before reading. Navigation and
 * closing need m_present, which comes on only when the bring-in ends, and a shared latch refuses a
 * second move while one is under way.
 */
#include "paddock/PaddockPresenter.h"

#include "paddock/PaddockPage.h"

#include "core/AppContext.h"
#include "core/ScreenAnchoring.h"
#include "core/ScreenFit.h"
#include "core/ScreenRows.h"
#include "core/SingletonDataClass.h"
#include "data/RacesJS.h"
#include "platform/Log.h"
#include "simulation/SimulationData.h"

namespace hn {

namespace {
// Absent and empty text come out alike, as an empty string.
QString str(const Text& t) {
    return t.value_or(QString());
}
} // namespace

PaddockPresenter::PaddockPresenter(AppContext& context, PaddockHost& host, QObject* parent)
    : QObject(parent), m_context(context), m_data(context.data()), m_host(host),
      m_clock(*context.services().clock), m_activity(*context.services().activity),
      m_fetcher(*context.services().http) {
    m_notify.start();
}

// Tasks and timer callbacks use this object's members, so both are stopped before those members
// go.
PaddockPresenter::~PaddockPresenter() {
    m_tasks.stopAll();
    m_pageTasks.stopAll();
    if (m_transitionTimer) m_clock.cancel(m_transitionTimer);
    if (m_scrollTimer) m_clock.cancel(m_scrollTimer);
}

bool PaddockPresenter::betting() const {
    return !m_data.IsAndroidNonBetting;
}

bool PaddockPresenter::paging() const {
    return m_data.IsPaddockNextBtnClicked;
}

// An index outside the pages reads as Empty, so the price and performance taps turn away a bad
// page with the same test that turns away an unfilled one.
int PaddockPresenter::pageState(int page) const {
    return page >= 0 && page < int(m_pageStates.size()) ? m_pageStates[std::size_t(page)].state : Empty;
}

// Several paths release the latch for the same move; only a real change is announced. The flag
// sits in the shared data, and paging() reads it from there.
void PaddockPresenter::setLatch(bool on) {
    if (m_data.IsPaddockNextBtnClicked == on) return;
    m_data.IsPaddockNextBtnClicked = on;
    m_notify.announce();
}

// ---- opening and closing -------------------------------------------------------------------------

void PaddockPresenter::BringInPaddockPanel(int runnerIndex, BusyFlag::Hold busy) {
    m_host.setTopBar(0, QStringLiteral("DETAILS"), QStringLiteral("green"));
    if (m_tasks.isRunning(m_build)) {
        // The build under way ends the flag for both taps.
        if (busy.held()) m_busy = std::move(busy);
        return;
    }
    // Already open: nothing more will come of the tap, so its hold ends here.
    if (m_present) return;
    m_busy = std::move(busy);
    if (m_dismissing) endDismiss(); // a close still sliding out ends before the new pages come
    m_build = m_tasks.start(QStringLiteral("paddock"), build(runnerIndex), [this] {
        // A runner list that cannot be read opens nothing, and leaves nothing waiting.
        m_host.dismissLoadingCovers();
        m_busy.end();
    });
}

Task<void> PaddockPresenter::build(int chosen) {
    auto token = m_activity.begin(QStringLiteral("paddock build"));
    clearPages();
    // The paddock keeps its own copy of the open race, whatever the card loads next.
    m_runners = m_context.runners();
    RacesJS races = m_context.races();
    races.SetIndex(m_data.m_RaceCondJsIndex());
    // Kept as text for the life of the pages: fill() builds photo addresses from the first id, and
    // the price tap's usage ping sends the second.
    m_raceId = str(races.GetRaceId()).trimmed();
    m_bmRaceId = str(races.GetBmRaceId());
    const int count = m_runners.GetDataCount();
    // With 8 runners the valid indexes are 0 to 7, so 8 is refused. bringIn() is not reached on
    // this path, so the covers and the busy flag are ended here.
    if (count <= 0 || chosen < 0 || chosen >= count) {
        Log::error(QStringLiteral("Paddock asked for runner %1 of %2").arg(chosen).arg(count));
        m_host.dismissLoadingCovers();
        m_busy.end();
        co_return;
    }
    // Sized once, before any fill starts: fill() keeps a reference to its Page across many frames,
    // and growing the vector later would leave that reference dangling.
    m_pageStates.resize(std::size_t(count));
    std::vector<QVariantMap> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(emptyRow(i));
    m_pages.reset(std::move(rows));

    // Waits for the factor rows and the photo's outcome too, so the loading covers stay up until
    // the chosen page is complete.
    co_await fill(chosen);
    scrollTo(chosen, 0);
    setArrowsFor(chosen);

    m_host.dismissScreensUnderPaddock();
    m_host.unsetTopBar();
    m_host.dismissLoadingCovers();
    m_host.setTopBar(0, QStringLiteral("DETAILS"), QStringLiteral("green"));
    bringIn();
    m_host.analytics(QStringLiteral("Paddock"), QString());
}

void PaddockPresenter::bringIn() {
    m_shown = true;
    emit shownChanged();
    if (m_transitionTimer) m_clock.cancel(m_transitionTimer);
    m_transition = m_activity.begin(QStringLiteral("paddock bring-in"));
    m_transitionTimer = m_clock.after(kTransition, [this] {
        m_transitionTimer = 0;
        m_transition.release();
        m_present = true;
        m_data.IsPaddockPanelPresent = true;
        m_busy.end();
    });
}

void PaddockPresenter::DismissPaddockPanel() {
    if (!m_present) return;
    // Cleared first, so navigation stops while the panel slides out. The shared
    // IsPaddockPanelPresent stays on and the rows stay filled until endDismiss(), which leaves the
    // pages something to draw during the slide.
    m_present = false;
    m_shown = false;
    emit shownChanged();
    if (m_transitionTimer) m_clock.cancel(m_transitionTimer);
    m_transition = m_activity.begin(QStringLiteral("paddock dismiss"));
    m_dismissing = true;
    m_transitionTimer = m_clock.after(kTransition, [this] {
        m_transitionTimer = 0;
        endDismiss();
    });
}

// Reached from the dismiss timer, or from a new open that cuts the slide short; in the second case
// the timer is still pending and must not fire on the new pages.
void PaddockPresenter::endDismiss() {
    if (m_transitionTimer) m_clock.cancel(m_transitionTimer);
    m_transitionTimer = 0;
    m_transition.release();
    m_dismissing = false;
    m_data.IsPaddockPanelPresent = false;
    clearPages();
}

void PaddockPresenter::clearPages() {
    // Fills and moves of the old pages end with them; their photos go too.
    m_pageTasks.stopAll();
    for (Page& page : m_pageStates)
        if (!page.pictureKey.isEmpty()) m_host.removePicture(page.pictureKey);
    m_pageStates.clear();
    m_pageScroll.clear();
    m_pages.reset({});
    if (m_scrollTimer) m_clock.cancel(m_scrollTimer);
    m_scrollTimer = 0;
    m_scrolling.release();
}

// Gives a value to every role declared for m_pages, with the summary's inner keys as well, so a
// page not yet filled has defaults to bind to.
QVariantMap PaddockPresenter::emptyRow(int index) const {
    return {{"runnerIndex", index},
            {"pageState", int(Empty)},
            {"name", QString()},
            {"chips", QStringList()},
            {"chance", QString()},
            {"chanceColour", QColor(26, 26, 26)},
            {"price", QString()},
            {"stars", 0.0},
            {"factors", QVariantList()},
            {"vibes", QVariantList()},
            {"summary", QVariantMap{{"text", QString()},
                                    {"trainer", QString()},
                                    {"trainerForm", QString()},
                                    {"trainerFormColour", QColor()},
                                    {"jockey", QString()},
                                    {"jockeyRating", QString()},
                                    {"jockeyRatingColour", QColor()}}},
            {"performances", QVariantList()},
            {"technical", QVariantList()},
            {"photo", QString()},
            {"photoLoading", false},
            {"look", QVariantMap()}};
}

void PaddockPresenter::update(int page, const QVariantMap& values) {
    QVariantMap row = m_pages.at(page);
    // Values given here replace those under the same keys, so passing only "factors" leaves the
    // name, price and the rest as they were.
    row.insert(values);
    m_pages.replace(page, row);
}

// ---- filling a page ------------------------------------------------------------------------------

Task<void> PaddockPresenter::fill(int index) {
    auto token = m_activity.begin(QStringLiteral("paddock page fill"));
    Page& page = m_pageStates[std::size_t(index)];
    // Set before the first wait, so a later visit to this page finds it no longer Empty and starts
    // no second fill.
    page.state = Filling;
    m_runners.SetIndex(index);
    const QString odds = m_data.getOddsValue(str(m_runners.GetBmOutcomeId()));
    QVariantMap row = paddock::PageContent(m_runners, index, odds);
    row["runnerIndex"] = index;
    row["pageState"] = int(Filling);
    row["factors"] = QVariantList();
    row["photo"] = QString();
    row["photoLoading"] = true;
    // Without a photo the page draws the runner as the 3D scenes do, in its own coat and silks.
    const json::Value runner = m_runners.GetRunners().at(std::size_t(index));
    row["look"] = sim::runnerRow(sim::readRunner(runner));
    m_pages.replace(index, row);

    page.photo = std::make_unique<DownloadPadImage>(m_fetcher);
    page.photo->RunnerIndex = index;
    page.photo->URL = DownloadPadImage::PhotoURL(m_data.PaddockURL, m_raceId, str(m_runners.GetRunnerId()));

    // The main card adds its factor rows one per frame, each filled in the frame after it came.
    co_await m_clock.nextFrame();
    // Set again because a tap on another page's past performance may have moved the shared cursor
    // during the wait. The factors are then read before the loop waits again.
    m_runners.SetIndex(index);
    const Rows factors = m_runners.GetRunnerPositiveNegative();
    QVariantList shown;
    for (const Row& factor : factors) {
        co_await m_clock.nextFrame();
        shown << paddock::FactorRow(factor);
        update(index, {{"factors", shown}});
    }

    // The page is done when its photo has come, or its placeholder when none came.
    auto ended = std::make_shared<bool>(false);
    page.photo->StartDownloadingPaddockImage([ended] { *ended = true; });
    while (!*ended)
        co_await m_clock.nextFrame();
    const PictureState& picture = page.photo->state();
    QString source;
    // The key is recorded only when a picture is handed to the host, and clearPages() removes just
    // those. Otherwise the photo role stays empty.
    if (!picture.placeholder && !picture.picture.isNull()) {
        page.pictureKey = QStringLiteral("paddock/%1").arg(index);
        source = m_host.putPicture(page.pictureKey, picture.picture);
    }
    page.state = Filled;
    update(index, {{"pageState", int(Filled)}, {"photo", source}, {"photoLoading", false}});
    setLatch(false);
}

// ---- page navigation -----------------------------------------------------------------------------

void PaddockPresenter::arrowTapped(bool right) {
    if (!m_present || m_data.IsPaddockNextBtnClicked) return;
    // Taken before the task starts, since move() waits two frame ends before it scrolls; a second
    // tap or a drag in that time is refused.
    setLatch(true);
    m_pageTasks.start(right ? QStringLiteral("SetPadArrowRightBtnClickState")
                            : QStringLiteral("SetPadArrowLeftBtnClickState"),
                      move(right), [this] { setLatch(false); });
}

Task<void> PaddockPresenter::move(bool right) {
    co_await m_clock.endOfFrame();
    co_await m_clock.endOfFrame();
    const int count = int(m_pageStates.size());
    // Left stops at page 0, while right may run one past the end and is caught by the next test.
    const int target = right ? m_current + 1 : std::max(m_current - 1, 0);
    if (target >= count) {
        // Only a one-runner race offers a right arrow with no page behind it.
        setLatch(false);
        co_return;
    }
    scrollTo(target, right ? kRightScroll : kLeftScroll);
    // With 8 runners, right from page 6 targets 7: the left arrow comes on and the right goes off,
    // as 7 is the last. Left from page 1 targets 0: the left arrow goes off and the right comes
    // on.
    if (right) {
        m_left = true;
        if (target >= count - 1) m_right = false;
    } else {
        if (target < 1) m_left = false;
        m_right = true;
    }
    m_notify.announce();
    if (pageState(target) != Empty) {
        setLatch(false);
        co_return;
    }
    co_await fillLater(target);
}

// The 0.5 s delay is shorter than either arrow scroll (0.75 s right, 1 s left), so filling begins
// while the page is still moving. The fill is a task of its own, and this one does not wait for
// its end.
Task<void> PaddockPresenter::fillLater(int page) {
    co_await m_clock.wait(kFillDelay);
    m_pageTasks.start(QStringLiteral("SetPaddockParentContainer"), fill(page), [this] { setLatch(false); });
}

void PaddockPresenter::OnPaddockPageDragged(int page) {
    // A drag that settles on the page already current is answered like a refused one, with
    // pageHeld().
    if (!m_present || m_data.IsPaddockNextBtnClicked || page == m_current || page < 0 ||
        page >= int(m_pageStates.size())) {
        emit pageHeld();
        return;
    }
    setLatch(true);
    // No scroll time, because the drag has already moved the list.
    scrollTo(page, 0);
    setArrowsFor(page);
    if (pageState(page) != Empty) {
        setLatch(false);
        return;
    }
    m_pageTasks.start(QStringLiteral("SetPaddockParentContainer"), fillLater(page),
                      [this] { setLatch(false); });
}

void PaddockPresenter::scrollTo(int page, double seconds) {
    // Changes at the start of the scroll, not at its end, so arrows and fills work from the target
    // at once.
    m_current = page;
    m_scrollSeconds = seconds;
    if (m_scrollTimer) m_clock.cancel(m_scrollTimer);
    m_scrollTimer = 0;
    if (seconds > 0) {
        m_scrolling = m_activity.begin(QStringLiteral("paddock page scroll"));
        m_scrollTimer = m_clock.after(seconds, [this] {
            m_scrollTimer = 0;
            m_scrolling.release();
        });
    }
    m_notify.announce();
    // The fraction is kept per page, so a change of page changes what scrollFraction() returns.
    emit scrollChanged();
}

void PaddockPresenter::setArrowsFor(int page) {
    const int last = int(m_pageStates.size()) - 1;
    // Tested before the last page, so in a one-runner race page 0 takes this branch.
    if (page == 0) {
        m_left = false;
        m_right = true;
    } else if (page == last) {
        m_left = true;
        m_right = false;
    } else {
        m_left = m_right = true;
    }
    m_notify.announce();
}

double PaddockPresenter::scrollFraction() const {
    auto it = m_pageScroll.find(m_current);
    return it == m_pageScroll.end() ? 0 : it->second;
}

void PaddockPresenter::setScrollFraction(double f) {
    // qFuzzyCompare compares relative to its operands and is of no use around 0, the usual resting
    // value; adding 1 to both sides makes it work there.
    if (qFuzzyCompare(1 + f, 1 + scrollFraction())) return;
    m_pageScroll[m_current] = f;
    emit scrollChanged();
}

// ---- past performances ---------------------------------------------------------------------------

QList<qreal> PaddockPresenter::factorRow(const QList<qreal>& widths) const {
    std::vector<float> w;
    for (qreal v : widths)
        w.push_back(float(v));
    QList<qreal> centres;
    for (float x : FitToScreenRes::FactorRow(w))
        centres.append(x);
    return centres;
}

qreal PaddockPresenter::factorTextGap(bool landscape) const {
    // A qreal, so the product and the division after it are done in floating point.
    constexpr qreal kGapUnits = 15;
    return landscape
               ? kGapUnits * ScreenFit::kLandscapeDesignPoints / AnchoringEzElemant::LANDSCAPE_CAM_AREA_WIDTH
               : kGapUnits * ScreenFit::kPortraitDesignPoints / AnchoringEzElemant::PORTRAIT_CAM_AREA_WIDTH;
}

void PaddockPresenter::OnPaddockPeforBtnClicked(int page, int row) {
    if (pageState(page) == Empty) return;
    QVariantList rows = m_pages.at(page).value("performances").toList();
    if (row < 0 || row >= rows.size()) return;
    // The open state is read from the row itself and only the tapped row is rebuilt, so other runs
    // of the page keep their form.
    const bool open = !rows[row].toMap().value("expanded").toBool();
    if (open)
        m_host.analytics(QStringLiteral("Paddock"), QStringLiteral("Past Performance Button"));
    else
        Log::info(QStringLiteral("Performance Btn   :  ") + QString::number(row));
    m_runners.SetIndex(page);
    const Rows runs = m_runners.GerRunnerPerformances();
    // The row was checked against the shown list; this checks it against the runs just read, which
    // are indexed next.
    if (std::size_t(row) >= runs.size()) return;
    rows[row] = paddock::PerformanceRow(runs[std::size_t(row)], open);
    update(page, {{"performances", rows}});
}

// ---- the price -----------------------------------------------------------------------------------

void PaddockPresenter::OnPaddockPriceBtnClicked(int page) {
    if (m_data.EventTriggered || pageState(page) == Empty) return;
    m_busy = m_data.EventTriggered.hold();
    const QString odds = m_pages.at(page).value("price").toString().trimmed();
    // The price is tested before the location, so a runner without one never raises the location
    // dialog.
    if (m_data.IsAndroidNonBetting || odds == QLatin1String("-")) {
        m_busy.end();
        return;
    }
    if (m_host.locationFailed()) {
        m_host.showLocationDialog();
        m_busy.end();
        return;
    }
    m_data.m_ProRunnerIndex = page;
    m_runners.SetIndex(page);
    m_data.IsZelkoInterfacesCalledByRunners = false;
    m_host.analytics(QStringLiteral("Paddock"), QStringLiteral("Bet Button"));
    // Copied out before the task starts, as the cursor may move to another runner while the task
    // is still running.
    const QString horse = str(m_runners.GetHorseName());
    const QString outcome = str(m_runners.GetBmOutcomeId());
    m_tasks.start(QStringLiteral("OnRunPriceBtnClickedCoroutine"),
                  m_host.OnRunPriceBtnClickedCoroutine(horse, odds, outcome), [this] { m_busy.end(); });
    m_host.sendUsagePing(QStringLiteral("Paddock"), m_bmRaceId, outcome, odds);
}

} // namespace hn
