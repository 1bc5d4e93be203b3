/*
 * Joins the race list and the settings page to the rest of the app through one host that both
 * share. Requests for the race card, tips and account go to their ports, looked up at each call,
 * and several others are only written to the log. The constructor publishes the presenter as the
 * race list port, and start then asks it for the first load. Where a request for another screen
 * ends in the log, the host itself resets the busy flag in the cases that need it.
 */
#include "app/wiring/RaceListWiring.h"

#include "account/AccountController.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/ports/AccountPort.h"
#include "core/ports/Ports.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/TipsPort.h"
#include "platform/Log.h"
#include "racelist/RaceListHost.h"
#include "racelist/RaceListPresenter.h"
#include "racelist/SettingsPagePresenter.h"

#include <QtQml/qqmlextensionplugin.h>

// Both modules have to be referred to here when they are linked statically, or the linker may drop
// them and their QML imports fail.
Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_RaceListPlugin)

namespace hn {

namespace {

// Forwards to the features that are wired; one that is absent is skipped and noted in the log.
class AppRaceListHost : public RaceListHost {
  public:
    explicit AppRaceListHost(AppContext& context) : m_context(context) {}

    void bringInLoadingCover(char code) override {
        note(QStringLiteral("loading cover %1").arg(QChar(code)));
    }
    void dismissLoadingCover() override {}
    // The request ends in the log, so the busy flag is cleared here.
    void bringInNoInternetPanel(int mode) override {
        note(QStringLiteral("no-internet panel, mode %1").arg(mode));
        m_context.data().EventTriggered = false;
    }
    void bringInMessagePanel(const QString& heading, const QString& body, int) override {
        note(QStringLiteral("message panel: ") + heading + QStringLiteral(" / ") + body);
    }
    // With no race card wired, the busy flag is cleared and failed runs before this returns. It is
    // tested first because calling an empty std::function throws. With a card, failed is moved
    // into the task scope together with the runner-list task.
    void openRaceCard(std::function<void()> failed) override {
        RaceCardPort* card = m_context.ports().raceCard;
        if (!card) {
            note(QStringLiteral("race card"));
            m_context.data().EventTriggered = false;
            if (failed) failed();
            return;
        }
        m_tasks.start(QStringLiteral("InitiateRunnerList"),
                      card->InitiateRunnerList(QStringLiteral("runnerList")), std::move(failed));
    }
    // No other screen takes over from here, so the flag is cleared straight after the note.
    void openFullResult(const QString& raceId) override {
        note(QStringLiteral("full result ") + raceId);
        m_context.data().EventTriggered = false;
    }
    void dismissRaceCardAndResult() override {
        if (RaceCardPort* card = m_context.ports().raceCard) {
            card->DismissRaceCondPanel();
            card->DismissFullResultPanel();
        }
    }
    // Takes down the card and the account's panels but, unlike dismissRaceCardAndResult, leaves
    // the full result alone.
    void cleanBeforeRacePanel() override {
        if (RaceCardPort* card = m_context.ports().raceCard) card->DismissRaceCondPanel();
        if (AccountPort* account = m_context.ports().account) {
            account->DismissZelkoAccountPanel();
            account->DismissZelkoSignInPanel();
            account->UnSetZelkoTopObject();
        }
    }
    void countListBuild() override {}
    void loadInAppMessages() override {
        // The messages are reached through the concrete controller, not the port. The cast gives
        // null both for an unset port and for another implementation, and either way nothing is
        // loaded.
        if (auto* account = dynamic_cast<AccountController*>(m_context.ports().account))
            m_tasks.start(QStringLiteral("GetMVPMessages"), account->launch()->GetMVPMessages());
    }
    void chooseBestBets() override {
        if (TipsPort* tips = m_context.ports().tips) tips->DownloadTipsOdds();
    }
    void openRunnerSearch() override { note(QStringLiteral("runner search")); }
    void dismissRunnerSearch() override {}
    void tipPriceClicked(const QString& horse, const QString& odds, const QString&, const QString&,
                         int) override {
        // On a non-betting build the tap ends here, before the note, so it leaves no trace in the
        // log.
        if (m_context.data().IsAndroidNonBetting) return;
        note(QStringLiteral("bet slip for ") + horse + QLatin1Char(' ') + odds);
    }
    void accountClicked(bool myAccount) override {
        // The button handlers belong to the controller, so the port is cast to it. The flag then
        // picks the handler: true for the account panel, false for sign-in.
        auto* account = dynamic_cast<AccountController*>(m_context.ports().account);
        if (!account) {
            note(myAccount ? QStringLiteral("account panel") : QStringLiteral("sign-in"));
            return;
        }
        if (myAccount)
            account->OnRaceZelkoMyAccBtnClicked();
        else
            account->OnRaceZelkoAccBtnClicked();
    }
    void openPrivacyStatement(const QString& link) override {
        note(QStringLiteral("privacy statement ") + link);
    }
    void openAnalyticsSettings() override { note(QStringLiteral("analytics settings")); }

  private:
    // Puts one prefix before every note: openFullResult with race id 123 logs "Race list asks for
    // full result 123".
    static void note(const QString& what) { Log::info(QStringLiteral("Race list asks for ") + what); }

    AppContext& m_context;
    TaskScope m_tasks;
};

} // namespace

// The host comes first because both presenters take a reference to it; it is therefore also
// destroyed last.
struct RaceListWiring::Parts {
    explicit Parts(AppContext& context) : host(context), presenter(context, host), settings(context, host) {}
    AppRaceListHost host;
    RaceListPresenter presenter;
    SettingsPagePresenter settings;
};

// The port holds a plain pointer to the presenter, which m_parts owns. It is set in the body, once
// the parts are fully built.
RaceListWiring::RaceListWiring(AppContext& context) : m_parts(std::make_unique<Parts>(context)) {
    context.ports().raceList = &m_parts->presenter;
}

RaceListWiring::~RaceListWiring() = default;

RaceListPresenter* RaceListWiring::presenter() {
    return &m_parts->presenter;
}

SettingsPagePresenter* RaceListWiring::settings() {
    return &m_parts->settings;
}

void RaceListWiring::start() {
    m_parts->presenter.BringInRacePanelForFirstTime(QStringLiteral("Loading"));
}

} // namespace hn
