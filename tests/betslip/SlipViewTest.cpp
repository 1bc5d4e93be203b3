// The slip's view offscreen in both orientations: it loads without a QML warning, draws the
// presenter's texts, and leaves a picture of itself when HOOFNOTE_SHOTS names a folder.
#include "SlipHostDouble.h"
#include "betslip/BetReceiptPresenter.h"
#include "betslip/BetSlipPresenter.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_BetSlipPlugin)

namespace hn::betslip {
namespace {

QStringList g_warnings;
void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) g_warnings << message;
}

TEST(SlipView, DrawsTheSlipInBothOrientations) {
    int argc = 1;
    char name[] = "betslip_view";
    char* argv[] = {name};
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(collect);

    Clock clock;
    Activity activity;
    Settings settings = Settings::defaults(QStringLiteral("http://127.0.0.1:9/"));
    AppContext context{AppServices{.clock = &clock, .activity = &activity, .settings = &settings}};
    context.data().IsAndroidNonBetting = false;
    context.data().Token = QStringLiteral("T");
    context.data().Username = QStringLiteral("demo");
    context.data().amount = QStringLiteral("250.00");
    context.data().BetEachWayString = QStringLiteral("Each-way 1/5 odds, places 1-2-3");
    ScriptedHost host{clock};
    BetReceiptPresenter receipt{context, host};
    BetSlipPresenter slip{context, host, receipt};
    slip.BringInBetSlipPanel("Harrow Gold", "7/2", "OUT1");
    slip.eachWayClicked();
    slip.stakeCommitted("5");
    for (int i = 0; i < 100; ++i) {
        clock.runFrame();
        clock.advance(0.05);
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const auto& [width, height, tag] :
         {std::tuple{390, 844, "portrait"}, std::tuple{693, 390, "landscape"}}) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Hoofnote.BetSlip\n"
                                         "BetSlipView { required property int w; required property int h;"
                                         " width: w; height: h }")
                              .toUtf8(),
                          QUrl());
        QQuickWindow window;
        window.resize(width, height);
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{"presenter", QVariant::fromValue(&slip)},
             {"w", width},
             {"h", height},
             {"landscape", QString::fromLatin1(tag) == QLatin1String("landscape")}}));
        ASSERT_TRUE(object) << component.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(object.get());
        item->setParentItem(window.contentItem());
        window.show();
        QTest::qWait(50);
        auto* total = item->findChild<QQuickItem*>(QStringLiteral("TotStakeValTxt"));
        ASSERT_TRUE(total);
        EXPECT_EQ(total->property("text").toString(), "£10.00");
        if (const QByteArray dir = qgetenv("HOOFNOTE_SHOTS"); !dir.isEmpty())
            window.grabWindow().save(QString::fromUtf8(dir) + QStringLiteral("/betslip-%1.png").arg(tag));
    }
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
}

} // namespace
} // namespace hn::betslip
