// The sign-in form offscreen in both orientations: it loads without a QML warning, and its terms
// link and each compliance link open their own page.
#include "bookmaker/BookmakerClient.h"
#include "bookmaker/SignInPresenter.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "support/ScriptedHttp.h"
#include "support/ViewHarness.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_BookmakerPlugin)

namespace hn::bookmaker {
namespace {

struct PageHost : SignInHost {
    QStringList opened;
    void openWebPage(const QString& url, bool restore) override {
        opened << url + (restore ? "" : " !restore");
    }
    void closeWebPage() override {}
    bool locationRefused() override { return false; }
    void analytics(const QString&, const QString&) override {}
};

// Repeater rows are items of the visual tree, not QObject children of the view.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    const auto children = item->childItems();
    for (QQuickItem* child : children)
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

TEST(SignInView, EachLinkOpensItsOwnPageInBothOrientations) {
    int argc = 1;
    char name[] = "bookmaker_view";
    char* argv[] = {name};
    QGuiApplication app(argc, argv);
    hn::testing::collectWarnings();

    Clock clock;
    Activity activity;
    Settings settings = Settings::defaults(QStringLiteral("http://127.0.0.1:9/"));
    AppContext context{AppServices{.clock = &clock, .activity = &activity, .settings = &settings}};
    SingletonDataClass& d = context.data();
    d.zelkoURLDic = std::map<QString, QString>{};
    const char* keys[] = {"TermsAndConditionsUrl", "ComplianceResponsibleGamblingUrl",
                          "RemoteGambling",        "GamblingCommissionUrl",
                          "PrivacyPolicyUrl",      "ShopRulesUrl",
                          "OnlineRulesUrl",        "GambleAwareUrl"};
    for (const char* key : keys)
        (*d.zelkoURLDic)[QString::fromUtf8(key)] = QStringLiteral("https://b.test/") + QString::fromUtf8(key);
    d.zelkoComplianceWhenTheFunStopBtnLink = QStringLiteral("https://b.test/fun");
    d.zelkoComplianceGameStopBtnLink = QStringLiteral("https://b.test/stop");
    hn::testing::ScriptedHttp http;
    BookmakerClient client{d, http, nullptr, {}};
    PageHost host;
    SignInPresenter form{context, client, host};
    form.BringInSignInPanel(0);

    const std::pair<const char*, const char*> links[] = {
        {"ZelkoTnCBtn", "TermsAndConditionsUrl"},
        {"ZelkoComplianceTnCBtn", "TermsAndConditionsUrl"},
        {"ZelkoResGambBtn", "ComplianceResponsibleGamblingUrl"},
        {"ZelkoWhenTheFunBtn", "fun"},
        {"ZelkoGameStopBtn", "stop"},
        {"ZelkoGibGamComBtn", "RemoteGambling"},
        {"ZelkoGamComBtn", "GamblingCommissionUrl"},
        {"ZelkoPrivacyBtn", "PrivacyPolicyUrl"},
        {"ZelkoShopRulesBtn", "ShopRulesUrl"},
        {"ZelkoOnlineRulesBtn", "OnlineRulesUrl"},
        {"ZelkoGambleAwareBtn", "GambleAwareUrl"},
    };
    hn::testing::ViewEngine engine;
    for (const hn::testing::Orientation& o : hn::testing::kOrientations) {
        hn::testing::OrientedView view(engine, "Hoofnote.Bookmaker", "SignInView", &form, o);
        QQuickItem* item = view.item();
        ASSERT_TRUE(item) << view.error().toStdString();
        view.show(50);
        for (const auto& [control, page] : links) {
            QQuickItem* link = findItem(item, QString::fromUtf8(control));
            ASSERT_TRUE(link) << control << " " << o.tag;
            EXPECT_TRUE(link->isVisible()) << control;
            host.opened.clear();
            QMetaObject::invokeMethod(link, "clicked");
            EXPECT_EQ(host.opened, QStringList{QStringLiteral("https://b.test/") + QString::fromUtf8(page)})
                << control << " " << o.tag;
            EXPECT_FALSE(d.EventTriggered);
        }
        view.shot(QStringLiteral("signin-%1").arg(QLatin1String(o.tag)));
    }
    hn::testing::expectNoWarnings();
}

} // namespace
} // namespace hn::bookmaker
