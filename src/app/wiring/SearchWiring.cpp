/*
 * Puts the runner search behind the search port and serves its requests from the covers, the
 * pop-ups, the usage ping and the account controller. The constructor publishes the presenter as
 * the port and the destructor withdraws it. listenTo is a separate step that lets the bookmaker
 * client report the end of a silent sign-in to the presenter.
 */
#include "app/wiring/SearchWiring.h"

#include "account/AccountController.h"
#include "bookmaker/BookmakerClient.h"
#include "core/AppContext.h"
#include "core/MessagePopUp.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "core/UsagePing.h"
#include "platform/Log.h"
#include "search/SearchHost.h"
#include "search/SearchPresenter.h"

#include <QtQml/qqmlextensionplugin.h>

// Keeps the statically linked search module in the program, so that QML can import it.
Q_IMPORT_QML_PLUGIN(Hoofnote_SearchPlugin)

namespace hn {

namespace {

// Forwards to the screens that are wired; one that is absent is noted in the log.
class AppSearchHost : public search::SearchHost {
  public:
    AppSearchHost(AppContext& context, MessagePopUp& messages, UIController& covers)
        : m_context(context), m_messages(messages), m_covers(covers) {}

    void bringInLoadingCover(char code) override { m_covers.BringInLoadingCovPanel(code); }
    void dismissLoadingCover() override { m_covers.DismissLoadingCovPanel(); }
    // Ends the busy flag whoever raised it, then shows the panel.
    void bringInNoInternetPanel(int mode) override {
        m_context.data().EventTriggered.endAny();
        m_messages.BringInNoInterntPanel(mode);
    }
    void usagePing(const QString& page, const QString& eventId, const QString& horseId, const QString& odds,
                   const QString& stake) override {
        m_context.usagePing().Send(page, eventId, horseId, odds, stake);
    }
    // The account screens' continuation of the sign-in reads where it was started.
    void setPriceBtnClickedFrom(const QString& from) override {
        // The field belongs to the concrete controller, so an unset port or another implementation
        // lands in the log instead.
        if (auto* account = dynamic_cast<AccountController*>(m_context.ports().account))
            account->PriceBtnClickedFrom = from;
        else
            note(QStringLiteral("sign-in continuation for ") + from);
    }

  private:
    static void note(const QString& what) { Log::info(QStringLiteral("Runner search asks for ") + what); }
    AppContext& m_context;
    MessagePopUp& m_messages;
    UIController& m_covers;
};

} // namespace

struct SearchWiring::Parts {
    Parts(AppContext& context, MessagePopUp& messages, UIController& covers)
        : context(context), host(context, messages, covers), presenter(context, host) {}
    // Kept beside the host so that the destructor can reach the ports.
    AppContext& context;
    AppSearchHost host;
    SearchPresenter presenter;
};

SearchWiring::SearchWiring(AppContext& context, MessagePopUp& messages, UIController& covers)
    : m_parts(std::make_unique<Parts>(context, messages, covers)) {
    context.ports().search = &m_parts->presenter;
}

SearchWiring::~SearchWiring() {
    // The port is cleared only if it still points at this presenter; one that has since been
    // replaced is left as it is. The parts still exist here, as members are destroyed after this
    // body.
    if (m_parts->context.ports().search == &m_parts->presenter) m_parts->context.ports().search = nullptr;
}

void SearchWiring::listenTo(bookmaker::BookmakerClient& client) {
    SearchPresenter* presenter = &m_parts->presenter;
    // The presenter is the receiver, so the connection ends with it and the captured pointer
    // cannot outlive it. Each call adds a connection: listening twice to one client would report
    // each end twice.
    QObject::connect(&client, &bookmaker::BookmakerClient::silentSignInEnded, presenter,
                     [presenter] { presenter->SilentSignInEnded(); });
}

SearchPresenter* SearchWiring::presenter() {
    return &m_parts->presenter;
}

} // namespace hn
