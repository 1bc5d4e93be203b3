// The bet history's view offscreen in both orientations: it loads without a QML warning, draws the
// rows and an opened bet's details, and leaves a picture of itself when HOOFNOTE_SHOTS names a folder.
#include "HistoryFixture.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_BetSlipPlugin)

namespace hn::betslip {
namespace {

QStringList g_warnings;
void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) g_warnings << message;
}

// The visible texts of the items with this name, through the drawn tree (list delegates included).
QStringList texts(QQuickItem* item, const QString& name) {
    QStringList out;
    if (!item->isVisible()) return out;
    if (item->objectName() == name) out << item->property("text").toString();
    for (QQuickItem* child : item->childItems())
        out << texts(child, name);
    return out;
}

TEST_F(HistoryFixture, ViewDrawsTheListAndAnOpenedBetInBothOrientations) {
    int argc = 1;
    char name[] = "betslip_history_view";
    char* argv[] = {name};
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(collect);

    openHistory();
    answerServerTime();
    http.answer(200, summary(1, 5));
    http.answer(200, betDetail("Single", "S", "12.50", "Winter Parade", "E"));
    http.answer(200, betDetail("Double", "A", nullptr, "Old Almanac", "W", 2));
    http.answer(200, betDetail("Single", "S", "0.00", "Salt Meadow"));
    http.answer(200, betDetail("Single", "A", nullptr, "Harrow Gold"));
    http.answer(200, betDetail("Single", "X", nullptr, "Ferry Road", "P"));
    settle();
    history.rowClicked(2);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const auto& [width, height, tag] :
         {std::tuple{390, 844, "portrait"}, std::tuple{693, 390, "landscape"}}) {
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nimport Hoofnote.BetSlip\n"
                                         "BetHistoryView { required property int w; required property int h;"
                                         " width: w; height: h }")
                              .toUtf8(),
                          QUrl());
        QQuickWindow window;
        window.resize(width, height);
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{"presenter", QVariant::fromValue(&history)},
             {"w", width},
             {"h", height},
             {"landscape", QString::fromLatin1(tag) == QLatin1String("landscape")}}));
        ASSERT_TRUE(object) << component.errorString().toStdString();
        auto* item = qobject_cast<QQuickItem*>(object.get());
        item->setParentItem(window.contentItem());
        window.show();
        QTest::qWait(50);
        EXPECT_EQ(texts(item, "BetHistorySubHead"), QStringList{"Shows horse racing bets from last 7 days"});
        EXPECT_TRUE(texts(item, "BetStatusTxt").contains("Win £12.50"));
        EXPECT_TRUE(texts(item, "BetDesTxt").contains("Old Almanac@7/2"));
        if (const QByteArray dir = qgetenv("HOOFNOTE_SHOTS"); !dir.isEmpty())
            window.grabWindow().save(QString::fromUtf8(dir) + QStringLiteral("/bet-history-%1.png").arg(tag));
    }
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
}

} // namespace
} // namespace hn::betslip
