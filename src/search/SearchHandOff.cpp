// A result's price to the bet slip: the race's prices are refreshed, then the slip opens at once or
// after a silent sign-in with the saved credentials.
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/BookmakerPort.h"
#include "data/Feed.h"
#include "platform/Log.h"
#include "platform/xml/Xml.h"
#include "racecard/PriceFeed.h"
#include "search/SearchHost.h"
#include "search/SearchPresenter.h"

namespace hn {

using namespace search;

void SearchPresenter::OddsBtnClick(int index) {
    SingletonDataClass& d = state();
    if (d.IsAndroidNonBetting) return;
    // One hand-off at a time: a second tap would replace the runner under a running one.
    if (m_handOffRunning || !m_tapsEnabled) return;
    if (index < 0 || index >= int(m_searchResults.size())) return;
    const SearchRunner& runner = m_document.runners[size_t(m_searchResults[size_t(index)])];
    const QString odds = runner.text(Key::odds);
    if (odds.isEmpty() || odds == QLatin1String("-")) return;

    m_selection.VexlorCalledBetSlip = true;
    m_selection.VexlorHorseName = runner.text(Key::horseName);
    m_selection.VexlorOdds = odds;
    m_selection.VexlorOutComeID = runner.text(Key::bookmakerCompetitorId);
    m_selection.VexlorBMRaceID = runner.text(Key::bookmakerEventId);
    m_selection.VexlorRaceTime = runner.text(Key::time);
    m_selection.VexlorRaceCourse = runner.text(Key::course);
    m_handOffRunning = true;
    m_tasks.start(QStringLiteral("OddsButtonClick"), OddsButtonClick(), [this] {
        setTapsEnabled(true);
        handOffEnded(false);
    });
}

Task<void> SearchPresenter::OddsButtonClick() {
    SingletonDataClass& d = state();
    setTapsEnabled(false);
    const QByteArray url = PriceFeedUrl(d.zelkoUrl(QStringLiteral("xmlFeedUrl")),
                                        m_context.services().settings->text(QStringLiteral("dataRoot")),
                                        m_selection.VexlorBMRaceID);
    Log::info(QStringLiteral("zelko Url From Vexlor Price ") + QString::fromUtf8(url));
    HttpRequest request = HttpRequest::get(url);
    request.header("Accept", d.Content_Type.toUtf8());
    const HttpResult result = co_await m_context.services().http->send(request);

    // Without a readable market the slip would show the terms of whichever race was priced last.
    bool read = false;
    if (!result.failed()) {
        const xml::Parsed doc = xml::parse(result.body());
        if (doc.ok()) {
            MarketTerms terms{d.IsBestPriceAvailable, d.BetEachWayString};
            try {
                ProcessMarketDetails(doc.document.select("oxip/response/event/market"), terms);
                d.IsBestPriceAvailable = terms.IsBestPriceAvailable;
                d.BetEachWayString = terms.BetEachWayString;
                read = true;
            } catch (const FeedError& e) {
                Log::error(QStringLiteral("Vexlor price feed unreadable : ") + QString::fromUtf8(e.what()));
            }
        }
    }
    if (!read) {
        d.IsBestPriceAvailable = false;
        d.BetEachWayString = QLatin1String("");
    }
    setTapsEnabled(true);

    if (d.signedIn() || d.ZelkoSavedPassword == QLatin1String("null") ||
        d.ZelkoSavedUserName == QLatin1String("null"))
        betSlipPath();
    else
        signInPath();
}

void SearchPresenter::betSlipPath() {
    Ports& ports = m_context.ports();
    // The slip's own last step keeps the search's runner as the selection and takes down the
    // screens behind the search.
    if (ports.betSlip)
        ports.betSlip->OpenBetSlipFromPrice(PriceTapFrom::Vexlor, m_selection.VexlorHorseName,
                                            m_selection.VexlorOdds, m_selection.VexlorOutComeID, -1);
    m_isVexlorPanelPresent = false;
    DismissVexlor();
    m_tasks.stop(m_hideResultsTask);
    m_hideResultsTask =
        m_tasks.start(QStringLiteral("DelayDeactivatingResultScroll"), DelayDeactivatingResultScroll());
    m_host.usagePing(QStringLiteral("Vexlor"), m_selection.VexlorBMRaceID, m_selection.VexlorOutComeID,
                     m_selection.VexlorOdds, QString());
    handOffEnded(ports.betSlip && ports.betSlip->IsBetSlipPanelPresent());
}

Task<void> SearchPresenter::DelayDeactivatingResultScroll() {
    co_await m_clock.wait(kResultListHideSeconds);
    setResultListShown(false);
}

void SearchPresenter::signInPath() {
    SingletonDataClass& d = state();
    Ports& ports = m_context.ports();
    if (ports.account) ports.account->BringInLoadingAnimation(QStringLiteral("Signing In"));
    m_host.setPriceBtnClickedFrom(QStringLiteral("Vexlor"));
    m_signingIn = true;
    if (ports.bookmaker)
        ports.bookmaker->CallZelkoRESTAPI_Login(d.ZelkoSavedUserName, d.ZelkoSavedPassword);
    else
        SilentSignInEnded();
}

// On success the account screens have opened the slip by now. Without it the sign-in failed or went
// on to the terms page, and its "Signing In" overlay must not stay behind.
void SearchPresenter::SilentSignInEnded() {
    if (!m_signingIn) return;
    BetSlipPort* slip = m_context.ports().betSlip;
    const bool withSlip = slip && slip->IsBetSlipPanelPresent();
    if (!withSlip)
        if (AccountPort* account = m_context.ports().account) account->DismissLoadingAnimation();
    handOffEnded(withSlip);
}

void SearchPresenter::handOffEnded(bool withSlip) {
    m_signingIn = false;
    m_handOffRunning = false;
    if (!withSlip) m_selection.VexlorCalledBetSlip = false;
}

} // namespace hn
