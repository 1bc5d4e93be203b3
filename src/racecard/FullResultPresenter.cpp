/*
 * Fetches a race's result, holds it and shows it, and leads on to neighbouring results, the race
 * list or the bookmaker screens. A request runs from OpenFullResult or an arrow through fetch,
 * which replaces the held result after a successful parse and then calls BringInFullResultPanel to
 * fill the properties and place the arrows. The held row and the shown row are separate, so a load
 * under way leaves the screen alone. The race list's cursor is shared with other readers, so code
 * that moves it to look at a neighbour has to mind where it ends up.
 */
#include "racecard/FullResultPresenter.h"

#include "racecard/RaceCardPresenter.h"

#include "core/ScreenRows.h"
#include "data/HexColor.h"
#include "data/RacesJS.h"
#include "platform/Log.h"

namespace hn {
namespace {

QString str(const Text& t) {
    return t.value_or(QString());
}

} // namespace

FullResultPresenter::FullResultPresenter(CardServices& app, QObject* parent)
    : QObject(parent), m_app(app), m_data(app.data()), m_clock(app.clock()), m_http(app.http()),
      m_activity(app.activity()), m_busy(app.busy()), m_betting(app.betting()) {
    m_notify.start();
    // Signing in or out turns the sign-in button into the account button and back.
    connect(&m_data.sessionStore(), &SessionStore::tokenChanged, this, [this] { m_notify.announce(); });
}

void FullResultPresenter::DownloadFullResult(const QString& raceId, int wanted) {
    m_app.bringInLoadingCover('L');
    // An earlier load is stopped first, so that its late reply cannot replace the result asked for
    // last.
    m_tasks.stop(m_fetch);
    m_fetch = m_tasks.start(QStringLiteral("GetFullResult"), fetch(raceId.trimmed(), wanted));
}

void FullResultPresenter::OpenFullResult(bool isResult, int row) {
    // Set before the fetch, which reads this flag when the reply is in to choose the tab.
    m_data.IsLoadingFullResult = isResult;
    // The result is already up: a change of tab needs no load, just the announcement, and the busy
    // flag is cleared here because no bring-in will follow to do it.
    if (m_shown && m_shownRow == row) {
        m_busy.endAny();
        m_notify.announce();
        return;
    }
    // A copy, so looking up the race id leaves the shared cursor on the race now shown.
    RacesJS races = m_app.races();
    races.SetIndex(row);
    DownloadFullResult(str(races.GetRaceId()), row);
}

Task<void> FullResultPresenter::fetch(QString raceId, int wanted) {
    auto token = m_activity.begin(QStringLiteral("full result load"));
    const QString url = m_app.versionRoot() + QStringLiteral("quorvel/result/lists/") +
                        QString::number(m_data.m_RaceDayCode) + QStringLiteral("/") +
                        QString::fromUtf8(percentEncode(raceId));
    Log::info(QStringLiteral("Full result URL : ") + url);
    HttpRequest request = HttpRequest::get(url.toUtf8());
    request.header("Accept", "application/json");
    const HttpResult reply = co_await m_http.send(request);
    // Parsed into a local first: a failed request or an unreadable reply leaves the held result
    // and its row as they were.
    FullResultJSON next;
    if (reply.failed() || !next.SetFullResultJsonFile(reply.text())) {
        m_app.bringInNoInternet(1);
        m_app.dismissLoadingCover();
        co_return;
    }
    m_result = next;
    // Changes together with m_result, so the row names the race whose result is held.
    m_heldRow = wanted;
    m_app.dismissLoadingCover();
    m_app.dismissScreensUnderCard();
    if (m_card) {
        m_card->DismissRaceCondPanel();
        m_card->CancelStatusPoll();
    }
    // BringInFullResultPanel returns at once while the panel counts as shown, so without this
    // reset a step to another race would keep the old contents on screen.
    m_shown = false;
    BringInFullResultPanel(m_data.IsLoadingFullResult);
}

// An arrow shows when the next race of the course on that side has result data. A position of -1
// gives no left arrow, and the right one then tests the course's first race.
void FullResultPresenter::placeArrows() {
    RacesJS& races = m_app.races();
    races.SetIndex(m_shownRow);
    auto place = placeOf(m_app.courses(), str(races.GetCourse()), m_shownRow);
    m_left = m_right = false;
    if (place && place->position >= -1) {
        auto hasResult = [&](int position) {
            if (position < 0 || position >= place->count) return false;
            races.SetIndex((*place->rows)[std::size_t(position)]);
            return !races.GetResultData().empty();
        };
        m_left = place->position >= 0 && hasResult(place->position - 1);
        m_right = hasResult(place->position + 1);
    }
    // hasResult moves the shared cursor to each neighbour it tests, so it is put back on the shown
    // race.
    races.SetIndex(m_shownRow);
}

void FullResultPresenter::BringInFullResultPanel(bool isResult) {
    if (m_shown) return;
    m_shown = true;
    m_shownRow = m_heldRow;
    m_data.IsLoadingFullResult = isResult;
    placeArrows();
    RacesJS& races = m_app.races();
    races.SetIndex(m_shownRow);
    m_time = str(m_result.GetTime()) + QStringLiteral(" ") + str(m_result.GetCourse());
    m_title = str(m_result.GetRaceTitle());
    // Distance, going and class come from the race-list row under the cursor, the other header
    // texts from the result itself.
    m_distance = str(races.GetDistance());
    m_going = str(races.GetGoing());
    m_class = str(races.GetQuality());
    m_pace = str(m_result.GetRacePace());
    std::vector<QVariantMap> rows;
    for (int i = 0; i < m_result.GetDataCount(); ++i) {
        m_result.SetIndex(i);
        const QColor box = HexToColor(m_result.GetRunnerPerfRatingColor());
        rows.push_back({{"position", str(m_result.GetRunnerPosition())},
                        {"horse", str(m_result.GetRunnerHorseName())},
                        {"distance", str(m_result.GetRunnerDistToHorse())},
                        {"price", str(m_result.GetRunnerOdds())},
                        {"trainer", str(m_result.GetRunnerTrainer())},
                        {"jockey", str(m_result.GetRunnerJocky())},
                        {"ratingColour", box},
                        {"rating", str(m_result.GetRunnerPerfRating())}});
    }
    m_finishers.reset(std::move(rows));
    // Without a report the report tab is empty.
    const QString report = str(m_result.GetReport());
    m_reportLandscape = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The empty case is separate because splitting an empty text here would give one empty
    // paragraph. A report "A\n\nB\nC" gives A, B and C in landscape, but A and "B\nC" in portrait.
    m_reportPortrait = report.isEmpty() ? QStringList() : report.split(QStringLiteral("\n\n"));
    m_app.customEvent(QStringLiteral("Result"));
    m_notify.announce();
    // A bring-in still running is cancelled, so two timers do not both finish the transition.
    if (m_bringIn) m_clock.cancel(m_bringIn);
    m_transition = m_activity.begin(QStringLiteral("full result bring-in"));
    m_bringIn = m_clock.after(kTransition, [this] {
        // Cleared first, as the timer has fired and the next bring-in must not try to cancel it.
        m_bringIn = 0;
        m_transition.release();
        m_busy.endAny();
        m_app.races().SetIndex(m_shownRow);
    });
}

// The load is stopped even when nothing is shown, or its reply would bring the panel up after the
// user had left. The result and its row are kept, so BringInFullResultPanel can show them again
// without a fetch.
void FullResultPresenter::DismissFullResultPanel() {
    m_tasks.stop(m_fetch);
    if (!m_shown) return;
    m_shown = false;
    m_notify.announce();
}

QList<qreal> FullResultPresenter::rowPositions(qreal x0, const QList<qreal>& widths, qreal gap) const {
    std::vector<FitToScreenRes::RowObject> objects;
    std::vector<float> gaps;
    for (qreal w : widths) {
        // The first object alone carries x0; the others go in at 0 and get their place from the
        // widths and gaps before them.
        objects.push_back({objects.empty() ? float(x0) : 0.f, float(w)});
        gaps.push_back(float(gap));
    }
    QList<qreal> x;
    for (float v : FitToScreenRes::ResultRow(objects, gaps))
        x.append(v);
    return x;
}

void FullResultPresenter::OnFullResultTopMenuBtnClicked() {
    // The cover goes up before the race list is asked for; showRaceList takes it down itself when
    // there is none.
    m_app.bringInLoadingCover('L');
    m_app.countScreenChange();
    m_app.showRaceList(m_data.m_RaceDayCode);
}

// Switching tabs just flips the shared flag that resultTab() reads; both tabs were filled at
// bring-in.
void FullResultPresenter::OnFullResultTopResultBtnClicked() {
    m_data.IsLoadingFullResult = true;
    m_notify.announce();
}

void FullResultPresenter::OnFullResultTopReportBtnClicked() {
    m_data.IsLoadingFullResult = false;
    m_notify.announce();
    m_app.customEvent(QStringLiteral("Report"));
}

// Works from the shown row, not the held one. From position 1 of 3 a step right gives target 2,
// while from position 2 it gives 3, which is out of range, so nothing changes.
void FullResultPresenter::step(int direction) {
    RacesJS& races = m_app.races();
    races.SetIndex(m_shownRow);
    auto place = placeOf(m_app.courses(), str(races.GetCourse()), m_shownRow);
    if (!place) {
        m_left = m_right = false;
        m_notify.announce();
        return;
    }
    const int target = place->position + direction;
    if (target < 0 || target >= place->count) return;
    const int row = (*place->rows)[std::size_t(target)];
    races.SetIndex(row);
    if (races.GetResultData().empty()) {
        // No result there yet: the tapped arrow goes, the other shows, and the result shown stays.
        (direction < 0 ? m_left : m_right) = false;
        (direction < 0 ? m_right : m_left) = true;
        races.SetIndex(m_shownRow);
        m_notify.announce();
        return;
    }
    // The open race changes only once the new result has arrived.
    m_app.bringInLoadingCover('L');
    m_tasks.stop(m_fetch);
    // The race id is read while the cursor still stands on the target row, and the row goes along
    // so that fetch can record it on success.
    m_fetch = m_tasks.start(QStringLiteral("GetFullResult"), fetch(str(races.GetRaceId()).trimmed(), row));
}

// Neither account button takes the busy latch; each tap starts its own task.
void FullResultPresenter::OnFullResultZelkoAccBtnClicked() {
    m_accountState = 2;
    m_notify.announce();
    m_tasks.start(QStringLiteral("OnZelkoAccBtnOnFullResultTopMenuClicked"), accountTask(false));
}

void FullResultPresenter::OnFullResultMyAccBtnClicked() {
    m_accountState = 2;
    m_notify.announce();
    m_tasks.start(QStringLiteral("OnZelkoMyAccBtnOnFullResultTopMenuClicked"), accountTask(true));
}

// The pressed look for a frame, the location gate, then the sign-in screen, or for the account
// button the session check and the account panel or a silent sign-in.
Task<void> FullResultPresenter::accountTask(bool myAccount) {
    // The handler has set state 2, and this wait gives it a frame on screen before it turns to 1.
    // The second wait does the same for state 1 before a screen opens.
    co_await m_clock.endOfFrame();
    m_accountState = 1;
    m_notify.announce();
    co_await m_clock.endOfFrame();
    if (m_app.locationFailed()) {
        m_app.screens().showLocationDialog();
        co_return;
    }
    if (!myAccount) {
        DismissFullResultPanel();
        m_app.openBookmakerFromFullResult(false);
        co_return;
    }
    // Without a session there is nothing to check, so this goes straight on as if the check had
    // failed, which leads to the silent sign-in when credentials are saved.
    if (!m_app.signedIn()) {
        afterSessionCheck(false);
        co_return;
    }
    m_app.screens().checkSession([this](std::optional<bool> valid) { afterSessionCheck(valid); });
}

// No value means the check could not be made, and the result stays. True opens the account panel.
// False signs in silently if the session is gone and credentials are saved; a false with
// signedIn() still true falls to the last branch. The panel is dismissed before either way out.
void FullResultPresenter::afterSessionCheck(std::optional<bool> valid) {
    if (!valid) return; // the check has shown the no-internet panel
    if (*valid) {
        DismissFullResultPanel();
        m_app.openBookmakerFromFullResult(true);
    } else if (!m_app.signedIn() && m_app.hasSavedCredentials()) {
        DismissFullResultPanel();
        m_app.silentSignInFromFullResult();
    } else {
        // Nothing to open: the result stays, now with the sign-in button.
        m_notify.announce();
    }
}

} // namespace hn
