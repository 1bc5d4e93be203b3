#include "app/wiring/SearchWiring.h"

#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "platform/Log.h"
#include "search/SearchHost.h"
#include "search/SearchPresenter.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_SearchPlugin)

namespace hn {

namespace {

// Forwards to the screens that are wired; one that is absent is noted in the log.
class AppSearchHost : public search::SearchHost {
  public:
    explicit AppSearchHost(AppContext& context) : m_context(context) {}

    void bringInLoadingCover(char code) override {
        note(QStringLiteral("loading cover %1").arg(QChar(code)));
    }
    void dismissLoadingCover() override {}
    void bringInNoInternetPanel(int mode) override {
        note(QStringLiteral("no-internet panel, mode %1").arg(mode));
        m_context.data().EventTriggered = false;
    }
    void usagePing(const QString& page, const QString& eventId, const QString& horseId, const QString& odds,
                   const QString&) override {
        note(QStringLiteral("usage ping %1 %2 %3 %4").arg(page, eventId, horseId, odds));
    }
    void setPriceBtnClickedFrom(const QString& from) override {
        note(QStringLiteral("sign-in continuation for ") + from);
    }

  private:
    static void note(const QString& what) { Log::info(QStringLiteral("Runner search asks for ") + what); }
    AppContext& m_context;
};

} // namespace

struct SearchWiring::Parts {
    explicit Parts(AppContext& context) : context(context), host(context), presenter(context, host) {}
    AppContext& context;
    AppSearchHost host;
    SearchPresenter presenter;
};

SearchWiring::SearchWiring(AppContext& context) : m_parts(std::make_unique<Parts>(context)) {
    context.ports().search = &m_parts->presenter;
}

SearchWiring::~SearchWiring() {
    if (m_parts->context.ports().search == &m_parts->presenter) m_parts->context.ports().search = nullptr;
}

SearchPresenter* SearchWiring::presenter() {
    return &m_parts->presenter;
}

} // namespace hn
