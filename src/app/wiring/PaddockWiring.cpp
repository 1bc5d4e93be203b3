/*
 * Connects the paddock presenter to the rest of the app. The presenter calls out through a host
 * object, which forwards to the account, race card and bet slip ports, the loading covers, the
 * message pop-ups and the picture store. In the other direction the presenter is registered as the
 * context's paddock port for as long as the wiring lives. The host keeps references only, so the
 * context and the screens passed in must outlive it.
 */
#include "app/wiring/PaddockWiring.h"

#include "core/AppContext.h"
#include "core/MessagePopUp.h"
#include "core/Pictures.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/UsagePing.h"
#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"
#include "core/ports/Ports.h"
#include "core/ports/RaceCardPort.h"
#include "paddock/PaddockHost.h"
#include "paddock/PaddockPresenter.h"
#include "platform/Log.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_PaddockPlugin)

namespace hn {

namespace {

// The screens around the paddock as far as they are wired; one that is absent is skipped.
class AppPaddockHost : public PaddockHost {
  public:
    AppPaddockHost(AppContext& context, MessagePopUp& messages, UIController& covers, Pictures& pictures)
        : m_context(context), m_messages(messages), m_covers(covers), m_pictures(pictures) {}

    void setTopBar(int backNo, const QString& heading, const QString& colour) override {
        // The port is looked up on each call rather than stored, so an account registered after
        // the paddock was built is still reached.
        if (AccountPort* account = m_context.ports().account)
            account->SetZelkoTopObject(backNo, heading, colour);
    }
    void unsetTopBar() override {
        if (AccountPort* account = m_context.ports().account) account->UnSetZelkoTopObject();
    }
    void dismissScreensUnderPaddock() override {
        Ports& ports = m_context.ports();
        if (ports.raceCard) ports.raceCard->DismissRaceCondPanel();
        if (ports.account) {
            ports.account->DismissZelkoSignInPanel();
            ports.account->DismissZelkoAccountPanel();
        }
        if (ports.betSlip) {
            ports.betSlip->DismissBetSlipPanel();
            ports.betSlip->DismissBetReceiptPanel();
        }
    }
    void dismissLoadingCovers() override {
        // Loading can show in two places, the core's cover and the account's animation, so both
        // are taken down.
        m_covers.DismissLoadingCovPanel();
        if (AccountPort* account = m_context.ports().account) account->DismissLoadingAnimation();
    }
    void analytics(const QString& category, const QString& label) override {
        Log::info(QStringLiteral("Analytics ") + category + QStringLiteral(" ") + label);
    }
    bool locationFailed() const override {
        const LocationService* location = m_context.services().location;
        // Without a location service this is false: only a reported Failed status counts, not a
        // missing service.
        return location && location->status() == LocationService::Status::Failed;
    }
    void showLocationDialog() override { m_messages.ShowLocationDialog(); }
    Task<void> OnRunPriceBtnClickedCoroutine(QString horseName, QString odds, QString bmOutcomeId) override {
        // This is a plain function that hands on the slip's own task, so the caller awaits the
        // slip directly with no coroutine frame in between.
        if (BetSlipPort* slip = m_context.ports().betSlip)
            return slip->OnRunPriceBtnClickedCoroutine(PriceTapFrom::Paddock, horseName, odds, bmOutcomeId);
        return noSlip();
    }
    void sendUsagePing(const QString& page, const QString& eventId, const QString& horseId,
                       const QString& odds) override {
        m_context.usagePing().Send(page, eventId, horseId, odds);
    }
    QString putPicture(const QString& key, const QImage& picture) override {
        return m_pictures.put(key, picture);
    }
    void removePicture(const QString& key) override { m_pictures.remove(key); }

  private:
    // Stands in for the slip's task when no slip port is set. It ends EventTriggered itself, since
    // no slip is there to take the tap, and the co_return makes it a coroutine, so the caller
    // awaits it like the real one.
    Task<void> noSlip() {
        Log::info(QStringLiteral("No bet slip in this build"));
        m_context.data().EventTriggered.endAny();
        co_return;
    }

    AppContext& m_context;
    MessagePopUp& m_messages;
    UIController& m_covers;
    Pictures& m_pictures;
};

} // namespace

// The order of the members matters: the presenter is given the host, so the host is declared first
// and destroyed last. The port is set in the constructor's body, once both exist.
struct PaddockWiring::Parts {
    Parts(AppContext& context, MessagePopUp& messages, UIController& covers, Pictures& pictures)
        : context(context), host(context, messages, covers, pictures), presenter(context, host) {
        context.ports().paddock = &presenter;
    }
    ~Parts() {
        // Runs before the members are destroyed, so the port does not outlast the presenter; a
        // port that by now points at another presenter is left alone.
        if (context.ports().paddock == &presenter) context.ports().paddock = nullptr;
    }
    AppContext& context;
    AppPaddockHost host;
    PaddockPresenter presenter;
};

PaddockWiring::PaddockWiring(AppContext& context, MessagePopUp& messages, UIController& covers,
                             Pictures& pictures)
    : m_parts(std::make_unique<Parts>(context, messages, covers, pictures)) {}

PaddockWiring::~PaddockWiring() = default;

PaddockPresenter* PaddockWiring::paddock() {
    return &m_parts->presenter;
}

} // namespace hn
