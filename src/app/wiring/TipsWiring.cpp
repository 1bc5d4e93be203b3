/*
 * Joins the tips and news screens to the features around them. The constructor builds a host and a
 * presenter and publishes the presenter as the tips port. The host sends each request to the
 * covers, pop-ups, web viewer or picture store it was given, or to a port looked up at that
 * moment. A tap that leads to the card, the slip or a sign-in leaves the busy flag to that
 * feature, and the host ends it when the port is absent.
 */
#include "app/wiring/TipsWiring.h"

#include "core/AppContext.h"
#include "core/MessagePopUp.h"
#include "core/Pictures.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/UsagePing.h"
#include "core/WebPageViewer.h"
#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/Ports.h"
#include "core/ports/RaceCardPort.h"
#include "core/ports/RaceListPort.h"
#include "platform/Log.h"
#include "racelist/RaceListPresenter.h"
#include "tips/TipsHost.h"
#include "tips/TipsPresenter.h"

#include <QtQml/qqmlextensionplugin.h>

// Refers to the tips module by name so that a static link keeps it and its QML import works.
Q_IMPORT_QML_PLUGIN(Hoofnote_TipsPlugin)

namespace hn {

namespace {

// Forwards to the features that are wired; one that is absent is skipped and noted in the log,
// and the busy flag it would have cleared is cleared here.
class AppTipsHost : public TipsHost {
  public:
    AppTipsHost(AppContext& context, MessagePopUp& messages, UIController& covers, WebPageViewer& web,
                Pictures& pictures)
        : m_context(context), m_messages(messages), m_covers(covers), m_web(web), m_pictures(pictures) {}

    void bringInLoadingCover(char code) override { m_covers.BringInLoadingCovPanel(code); }
    void dismissLoadingCover() override { m_covers.DismissLoadingCovPanel(); }
    void bringInNoInternetPanel(int mode) override { m_messages.BringInNoInterntPanel(mode); }
    // The heading and colour go to the account port before the page is opened. Without that port
    // the page still opens, just without them.
    void openWebPage(const QString& url, const QString& heading, const QString& colour) override {
        if (AccountPort* account = m_context.ports().account) account->SetZelkoTopObject(16, heading, colour);
        m_web.Call_WebView(url, true);
    }
    void openRaceCard(RaceRequest race) override {
        RaceCardPort* card = m_context.ports().raceCard;
        if (!card) {
            note(QStringLiteral("race card"));
            m_context.data().EventTriggered.endAny();
            return;
        }
        // The race is moved into the runner-list call and must not be read after this. The lambda
        // goes to the task scope with the task and reaches the busy flag through this host.
        m_tasks.start(QStringLiteral("InitiateRunnerList"),
                      card->InitiateRunnerList(QStringLiteral("runnerList"), std::move(race)),
                      [this] { m_context.data().EventTriggered.endAny(); });
    }
    void openBetSlip(const QString& horse, const QString& odds, const QString& outcomeId,
                     int raceRow) override {
        if (BetSlipPort* slip = m_context.ports().betSlip) {
            // Tells the slip that the price was tapped in the tips. The busy flag is not touched
            // on this path.
            slip->OpenBetSlipFromPrice(PriceTapFrom::Tips, horse, odds, outcomeId, raceRow);
            return;
        }
        note(QStringLiteral("bet slip for ") + horse + QLatin1Char(' ') + odds);
        m_context.data().EventTriggered.endAny();
    }
    void signInSilently(const TipPrice& price, const QString& odds) override {
        if (AccountPort* account = m_context.ports().account) {
            account->SignInSilentlyForTip(price.texts, price.numbers, odds);
            return;
        }
        // value(0) gives an empty string when there are no texts, where indexing would be out of
        // range. With "Silver Lane" first and odds of 5/2 the log reads "Tips ask for silent
        // sign-in for Silver Lane 5/2".
        note(QStringLiteral("silent sign-in for ") + price.texts.value(0) + QLatin1Char(' ') + odds);
        m_context.data().EventTriggered.endAny();
    }
    void sendUsagePing(const QString& page, const QString& eventId, const QString& horseId,
                       const QString& odds, const QString& stake) override {
        m_context.usagePing().Send(page, eventId, horseId, odds, stake);
    }
    // The race panel's own build does each of those steps.
    void newsListBuilt() override {
        if (RaceListPort* list = m_context.ports().raceList) list->SetRacePanelProperties();
    }
    void openNextRace() override {
        if (RaceListPresenter* list = raceList()) list->OnNextRaceButtonClicked();
    }
    void openPrivacyStatement() override {
        if (RaceListPresenter* list = raceList()) list->OnPrivacyStatementBtnClick();
    }
    // The key given here is the one removePicture needs later; the returned string comes from the
    // picture store.
    QString putPicture(const QString& key, const QByteArray& body) override {
        return m_pictures.putEncoded(key, body);
    }
    void removePicture(const QString& key) override { m_pictures.remove(key); }

  private:
    static void note(const QString& what) { Log::info(QStringLiteral("Tips ask for ") + what); }
    // The next-race and privacy handlers are called on the presenter itself, so the port is cast
    // to it. An unset port or another implementation gives null, and the callers then do nothing.
    RaceListPresenter* raceList() const {
        return dynamic_cast<RaceListPresenter*>(m_context.ports().raceList);
    }

    // These five references are borrowed: what they refer to must outlive this host. The task
    // scope stands last and so is destroyed first, while the references its tasks may use are
    // still there.
    AppContext& m_context;
    MessagePopUp& m_messages;
    UIController& m_covers;
    WebPageViewer& m_web;
    Pictures& m_pictures;
    TaskScope m_tasks;
};

} // namespace

// The presenter is given a reference to the host, so the host must be declared, and thus built,
// before it.
struct TipsWiring::Parts {
    Parts(AppContext& context, MessagePopUp& messages, UIController& covers, WebPageViewer& web,
          Pictures& pictures)
        : host(context, messages, covers, web, pictures), presenter(context, host) {}
    AppTipsHost host;
    TipsPresenter presenter;
};

TipsWiring::TipsWiring(AppContext& context, MessagePopUp& messages, UIController& covers, WebPageViewer& web,
                       Pictures& pictures)
    : m_parts(std::make_unique<Parts>(context, messages, covers, web, pictures)) {
    // Published only once host and presenter are complete; the port is a plain pointer and m_parts
    // keeps the ownership.
    context.ports().tips = &m_parts->presenter;
}

TipsWiring::~TipsWiring() = default;

TipsPresenter* TipsWiring::presenter() {
    return &m_parts->presenter;
}

} // namespace hn
