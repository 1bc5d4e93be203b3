/*
 * Builds the race card and the full result around a host that turns their requests into calls on
 * the covers, the pop-ups, the ports and the account screens. The constructor makes the host and
 * the feature together; the account screens come in later through useAccountScreens. Until then a
 * session check is answered from the signed-in flag and the account buttons are refused. Ports are
 * looked up at each call, so a screen wired later is picked up without rebuilding the card.
 */
#include "app/wiring/RaceCardWiring.h"

#include "account/AccountController.h"
#include "core/AppContext.h"
#include "core/MessagePopUp.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/UsagePing.h"
#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/PaddockPort.h"
#include "core/ports/Ports.h"
#include "core/ports/RaceListPort.h"
#include "platform/MemoryRelease.h"
#include "racecard/RaceCardFeature.h"
#include "racecard/RaceCardHost.h"

#include <QtQml/qqmlextensionplugin.h>

// In a static build a QML module's plugin is linked in only if something refers to it; without
// this reference the module's import can fail at run time.
Q_IMPORT_QML_PLUGIN(Hoofnote_RaceCardPlugin)

namespace hn {

namespace {

// The core's screens as far as they are wired; one that is absent is skipped.
class AppRaceCardHost : public RaceCardHost {
  public:
    AppRaceCardHost(AppContext& context, MessagePopUp& messages, UIController& covers)
        : m_context(context), m_messages(messages), m_covers(covers) {}

    void bringInLoadingCover(char code) override { m_covers.BringInLoadingCovPanel(code); }
    void dismissLoadingCover() override { m_covers.DismissLoadingCovPanel(); }
    // The shared busy flag is ended before the panel comes up, so it does not stay set behind it.
    void bringInNoInternet(int mode) override {
        m_context.data().EventTriggered.endAny();
        m_messages.BringInNoInterntPanel(mode);
    }
    void bringInRaceOffPopUp() override { m_covers.BringInRaceOffPopUp(); }
    void dismissRaceOffPopUp() override { m_covers.DismissRaceOffPopUp(); }
    void dismissScreensUnderCard() override {
        Ports& ports = m_context.ports();
        if (ports.raceList) ports.raceList->DissmissRacePanel();
        // The paddock is dismissed only when it reports itself present, while the race list is
        // told unconditionally.
        if (ports.paddock && ports.paddock->IsPaddockPanelPresent()) ports.paddock->DismissPaddockPanel();
        // The card comes in over the bookmaker's screens: the slip it was left for, the receipt and
        // the bookmaker bar go with them.
        if (ports.betSlip) {
            ports.betSlip->DismissBetSlipPanel();
            ports.betSlip->DismissBetReceiptPanel();
        }
        if (ports.account) {
            ports.account->DismissZelkoSignInPanel();
            ports.account->DismissZelkoAccountPanel();
            ports.account->UnSetZelkoTopObject();
        }
    }
    void showLocationDialog() override { m_messages.ShowLocationDialog(); }
    // With no account screens the answer is given at once, so done may run before this call
    // returns and callers must be ready for that. Otherwise a task asks the account screens, and
    // an empty optional from them is passed on as it is.
    void checkSession(std::function<void(std::optional<bool>)> done) override {
        if (!account) {
            done(m_context.data().signedIn());
            return;
        }
        m_tasks.start(QStringLiteral("Zelko_Account_ForSessionTimeOut"), sessionTask(std::move(done)));
    }
    // False tells the card that no account screen took the tap.
    bool openAccount(bool myAccount) override {
        if (!account) return false;
        myAccount ? account->OnRunCondZelkoMyAccLogBtnClicked() : account->OnRunCondZelkoAccLogBtnClicked();
        return true;
    }
    void sendUsagePing(const QString& page, const QString& bmRaceId, const QString& bmOutcomeId,
                       const QString& odds) override {
        m_context.usagePing().Send(page, bmRaceId, bmOutcomeId, odds);
    }

    // Borrowed, and null until useAccountScreens sets it; every use above checks it first.
    AccountController* account = nullptr;

  private:
    // The callback is taken by value so that it lives in the coroutine across the wait; a
    // reference could dangle by the time the answer arrives.
    Task<void> sessionTask(std::function<void(std::optional<bool>)> done) {
        Task<std::optional<bool>> check = account->Zelko_Account_ForSessionTimeOut();
        const std::optional<bool> valid = co_await check;
        done(valid);
    }

    AppContext& m_context;
    MessagePopUp& m_messages;
    UIController& m_covers;
    TaskScope m_tasks;
};

} // namespace

struct RaceCardWiring::Parts {
    Parts(AppContext& context, MessagePopUp& messages, UIController& covers)
        : host(context, messages, covers), release(*context.services().clock), feature(context, host) {
        // The card is the screen opened and closed most: what its rows and pictures freed goes back.
        RaceCardPresenter* card = &feature.card();
        // The signal fires on opening as well as closing, hence the test inside. The card is also
        // the receiver, so the connection ends with it.
        QObject::connect(card, &RaceCardPresenter::shownChanged, card, [this, card] {
            if (!card->shown()) release.soon();
        });
    }
    // Members are built in this order and destroyed in reverse: the feature takes a reference to
    // the host, so the host must stay above it.
    AppRaceCardHost host;
    MemoryRelease release; // outlives the card, which may announce itself down as it goes
    RaceCardFeature feature;
};

RaceCardWiring::RaceCardWiring(AppContext& context, MessagePopUp& messages, UIController& covers)
    : m_parts(std::make_unique<Parts>(context, messages, covers)) {}

// Defined here, where Parts is complete, because unique_ptr cannot delete the type that the header
// only declares.
RaceCardWiring::~RaceCardWiring() = default;

// May be called again; null brings back the answers given without account screens.
void RaceCardWiring::useAccountScreens(AccountController* account) {
    m_parts->host.account = account;
}

RaceCardPresenter* RaceCardWiring::card() {
    return &m_parts->feature.card();
}

FullResultPresenter* RaceCardWiring::result() {
    return &m_parts->feature.result();
}

void RaceCardWiring::setCompute(hoofnote::formmodel::ComputePresenter* compute) {
    m_parts->feature.setCompute(compute);
}

} // namespace hn
