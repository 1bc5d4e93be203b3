// The search panel offscreen in both orientations, with the filters, the matches and the pop-ups
// that no tap in the app reaches (the no-match notice and the other-price choices): each loads
// without a QML warning and draws the presenter's texts, and leaves a picture of itself when
// HOOFNOTE_SHOTS names a folder.
#include "SearchFixture.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_SearchPlugin)

namespace hn::test {
namespace {

QStringList g_warnings;
void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) g_warnings << message;
}

QString textOf(QQuickItem* root, const char* name) {
    auto* item = root->findChild<QQuickItem*>(QString::fromLatin1(name));
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

struct SearchView : SearchTest {
    // Draws the panel in both orientations and checks the match title.
    void draw(const QString& state) {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        for (const auto& [width, height, tag] :
             {std::tuple{390, 844, "portrait"}, std::tuple{693, 390, "landscape"}}) {
            QQmlComponent component(&engine);
            component.setData(
                "import QtQuick\nimport Hoofnote.Search\n"
                "SearchPanel { required property int w; required property int h; width: w; height: h }",
                QUrl());
            QQuickWindow window;
            window.resize(width, height);
            std::unique_ptr<QObject> object(component.createWithInitialProperties(
                {{"presenter", QVariant::fromValue(&presenter)},
                 {"w", width},
                 {"h", height},
                 {"landscape", QString::fromLatin1(tag) == QLatin1String("landscape")}}));
            ASSERT_TRUE(object) << component.errorString().toStdString();
            auto* item = qobject_cast<QQuickItem*>(object.get());
            item->setParentItem(window.contentItem());
            window.show();
            QTest::qWait(60);
            EXPECT_EQ(textOf(item, "titleText"), presenter.titleText()) << tag;
            // A pop-up's last control stands inside its card.
            auto* card = item->findChild<QQuickItem*>(QStringLiteral("VexlorPopUpCard"));
            for (const char* last : {"UndoBtn", "odd2Btn", "Star2", "Star2dis"}) {
                auto* control = item->findChild<QQuickItem*>(QString::fromLatin1(last));
                if (!card || !control || !control->isVisible()) continue;
                const QRectF box = control->mapRectToItem(card, control->boundingRect());
                EXPECT_LE(box.bottom(), card->height()) << last << " " << tag;
            }
            if (const QByteArray dir = qgetenv("HOOFNOTE_SHOTS"); !dir.isEmpty())
                window.grabWindow().save(QString::fromUtf8(dir) +
                                         QStringLiteral("/search-%1-%2.png").arg(state, tag));
        }
        EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
    }
};

TEST_F(SearchView, DrawsFiltersMatchesAndPopUps) {
    int argc = 1;
    char name[] = "search_view";
    char* argv[] = {name};
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(collect);
    data.IsAndroidNonBetting = false;
    prefs.setInt("remember", 1);
    open(25);
    tap("btnShort");
    tap("btnWinnerCourse");
    presenter.meetingClick();
    presenter.allmeetingClicked("Stanbeck");
    draw("filters");

    presenter.viewMatches();
    settle(1);
    draw("matches");

    presenter.OnBackBtnPress();
    presenter.meetingClick();
    draw("meetings");
    presenter.ClosebtnClicked();
    presenter.starratingother();
    draw("stars");
    presenter.ClosebtnClicked();
    presenter.oddsOtherClick();
    draw("odds");
    presenter.ClosebtnClicked();
    // The notice that the view step raises for an empty match list, with its undo.
    presenter.resetAll();
    tap("btnProven");
    presenter.FindingSearchResult();
    EXPECT_EQ(presenter.popUp(), "noMatch");
    draw("nomatch");
}

} // namespace
} // namespace hn::test
