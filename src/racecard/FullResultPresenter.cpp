#include "racecard/FullResultPresenter.h"

#include "racecard/CourseIndex.h"
#include "racecard/RaceCardPresenter.h"

#include "data/HexColor.h"
#include "data/RacesJS.h"
#include "platform/Log.h"

namespace hn {
namespace {

QString str(const Text& t) {
    return t.value_or(QString());
}

} // namespace

FullResultPresenter::FullResultPresenter(RaceCardHost& host, RaceCardShared& shared, Clock& clock,
                                         HttpClient& http, Activity& activity, bool& busy, bool betting,
                                         QObject* parent)
    : QObject(parent), m_host(host), m_shared(shared), m_clock(clock), m_http(http), m_activity(activity),
      m_busy(busy), m_betting(betting) {}

void FullResultPresenter::DownloadFullResult(const QString& raceId) {
    m_host.bringInLoadingCover('L');
    m_tasks.stop(m_fetch);
    m_fetch =
        m_tasks.start(QStringLiteral("GetFullResult"), fetch(raceId.trimmed(), m_shared.m_RaceCondJsIndex));
}

Task<void> FullResultPresenter::fetch(QString raceId, int wanted) {
    auto token = m_activity.begin(QStringLiteral("full result load"));
    const QString url = m_shared.versionRoot(m_betting) + QStringLiteral("quorvel/result/lists/") +
                        QString::number(m_shared.m_RaceDayCode) + QStringLiteral("/") +
                        QString::fromUtf8(percentEncode(raceId));
    Log::info(QStringLiteral("Full result URL : ") + url);
    HttpRequest request = HttpRequest::get(url.toUtf8());
    request.header("Accept", "application/json");
    const HttpResult reply = co_await m_http.send(request);
    FullResultJSON next;
    if (reply.failed() || !next.SetFullResultJsonFile(reply.text())) {
        m_host.bringInNoInternet(1);
        m_host.dismissLoadingCover();
        co_return;
    }
    m_result = next;
    m_shared.m_RaceCondJsIndex = wanted;
    m_host.dismissLoadingCover();
    m_host.dismissScreensUnderCard();
    if (m_card) m_card->DismissRaceCondPanel(); // which also ends the status poll
    m_shown = false;
    BringInFullResultPanel(m_shared.IsLoadingFullResult);
}

void FullResultPresenter::placeArrows() {
    RacesJS& races = m_host.races();
    races.SetIndex(m_shownRow);
    auto place = placeOf(m_host.courses(), str(races.GetCourse()), m_shownRow);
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
    races.SetIndex(m_shownRow);
}

void FullResultPresenter::BringInFullResultPanel(bool isResult) {
    if (m_shown) return;
    m_shown = true;
    m_shownRow = m_shared.m_RaceCondJsIndex;
    m_shared.IsLoadingFullResult = isResult;
    placeArrows();
    RacesJS& races = m_host.races();
    races.SetIndex(m_shownRow);
    m_time = str(m_result.GetTime()) + QStringLiteral(" ") + str(m_result.GetCourse());
    m_title = str(m_result.GetRaceTitle());
    m_distance = str(races.GetDistance());
    m_going = str(races.GetGoing());
    m_class = str(races.GetQuality());
    m_pace = str(m_result.GetRacePace());
    std::vector<QVariantMap> rows;
    for (int i = 0; i < m_result.GetDataCount(); ++i) {
        m_result.SetIndex(i);
        rows.push_back({{"position", str(m_result.GetRunnerPosition())},
                        {"horse", str(m_result.GetRunnerHorseName())},
                        {"distance", str(m_result.GetRunnerDistToHorse())},
                        {"price", str(m_result.GetRunnerOdds())},
                        {"trainer", str(m_result.GetRunnerTrainer())},
                        {"jockey", str(m_result.GetRunnerJocky())},
                        {"ratingColour", HexToColor(m_result.GetRunnerPerfRatingColor())},
                        {"rating", str(m_result.GetRunnerPerfRating())}});
    }
    m_finishers.reset(std::move(rows));
    // Without a report the report tab is empty.
    const QString report = str(m_result.GetReport());
    m_reportLandscape = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_reportPortrait = report.isEmpty() ? QStringList() : report.split(QStringLiteral("\n\n"));
    m_host.analytics(QStringLiteral("Result"));
    emit changed();
    if (m_bringIn) m_clock.cancel(m_bringIn);
    m_transition = m_activity.begin(QStringLiteral("full result bring-in"));
    m_bringIn = m_clock.after(kTransition, [this] {
        m_bringIn = 0;
        m_transition.release();
        m_busy = false;
        m_host.races().SetIndex(m_shared.m_RaceCondJsIndex);
    });
}

void FullResultPresenter::DismissFullResultPanel() {
    m_tasks.stop(m_fetch);
    if (!m_shown) return;
    m_shown = false;
    emit changed();
}

void FullResultPresenter::OnFullResultTopMenuBtnClicked() {
    m_host.bringInLoadingCover('L');
    m_host.countScreenChange();
    m_host.showRaceList(m_shared.m_RaceDayCode);
}

void FullResultPresenter::OnFullResultTopResultBtnClicked() {
    m_shared.IsLoadingFullResult = true;
    emit changed();
}

void FullResultPresenter::OnFullResultTopReportBtnClicked() {
    m_shared.IsLoadingFullResult = false;
    emit changed();
    m_host.analytics(QStringLiteral("Report"));
}

void FullResultPresenter::step(int direction) {
    RacesJS& races = m_host.races();
    races.SetIndex(m_shownRow);
    auto place = placeOf(m_host.courses(), str(races.GetCourse()), m_shownRow);
    if (!place) {
        m_left = m_right = false;
        emit changed();
        return;
    }
    const int target = place->position + direction;
    if (target < 0 || target >= place->count) return;
    const int row = (*place->rows)[std::size_t(target)];
    races.SetIndex(row);
    if (races.GetResultData().empty()) {
        // No result there yet: the arrow goes and the result shown stays.
        (direction < 0 ? m_left : m_right) = false;
        races.SetIndex(m_shownRow);
        emit changed();
        return;
    }
    // The open race changes only once the new result has arrived.
    m_host.bringInLoadingCover('L');
    m_tasks.stop(m_fetch);
    m_fetch = m_tasks.start(QStringLiteral("GetFullResult"), fetch(str(races.GetRaceId()).trimmed(), row));
}

void FullResultPresenter::OnFullResultZelkoAccBtnClicked() {
    if (m_host.locationFailed()) {
        m_host.showLocationDialog();
        return;
    }
    DismissFullResultPanel();
    m_host.openBookmakerFromFullResult(false);
}

void FullResultPresenter::OnFullResultMyAccBtnClicked() {
    if (m_host.locationFailed()) {
        m_host.showLocationDialog();
        return;
    }
    if (m_host.signedIn()) {
        m_host.checkSession([this](std::optional<bool> valid) {
            if (!valid) return; // the check has shown the no-internet panel
            if (*valid) {
                DismissFullResultPanel();
                m_host.openBookmakerFromFullResult(true);
            } else if (m_host.hasSavedCredentials()) {
                DismissFullResultPanel();
                m_host.bringInLoadingCover('C');
                m_host.silentSignIn();
            } else {
                emit changed(); // stays, now with the sign-in button
            }
        });
        return;
    }
    if (m_host.hasSavedCredentials()) {
        DismissFullResultPanel();
        m_host.bringInLoadingCover('C');
        m_host.silentSignIn();
    }
}

} // namespace hn
