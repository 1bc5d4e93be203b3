// The search panel offscreen in both orientations, with the filters, the matches and the pop-ups
// that no tap in the app reaches (the no-match notice and the other-price choices): each loads
// without a QML warning and draws the presenter's texts, and leaves a picture of itself when
// HOOFNOTE_SHOTS names a folder.
#include "SearchFixture.h"
#include "support/ViewHarness.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_SearchPlugin)

namespace hn::test {
namespace {

QString textOf(QQuickItem* root, const char* name) {
    auto* item = root->findChild<QQuickItem*>(QString::fromLatin1(name));
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
}

struct SearchView : SearchTest {
    // Draws the panel in both orientations and checks the match title.
    void draw(const QString& state) {
        hn::testing::ViewEngine engine;
        for (const hn::testing::Orientation& o : hn::testing::kOrientations) {
            hn::testing::OrientedView view(engine, "Hoofnote.Search", "SearchPanel", &presenter, o);
            QQuickItem* item = view.item();
            ASSERT_TRUE(item) << view.error().toStdString();
            view.show(60);
            EXPECT_EQ(textOf(item, "titleText"), presenter.titleText()) << o.tag;
            // A pop-up's last control stands inside its card.
            auto* card = item->findChild<QQuickItem*>(QStringLiteral("VexlorPopUpCard"));
            for (const char* last : {"UndoBtn", "odd2Btn", "Star2", "Star2dis"}) {
                auto* control = item->findChild<QQuickItem*>(QString::fromLatin1(last));
                if (!card || !control || !control->isVisible()) continue;
                const QRectF box = control->mapRectToItem(card, control->boundingRect());
                EXPECT_LE(box.bottom(), card->height()) << last << " " << o.tag;
            }
            view.shot(QStringLiteral("search-%1-%2").arg(state, QLatin1String(o.tag)));
        }
        hn::testing::expectNoWarnings();
    }
};

TEST_F(SearchView, DrawsFiltersMatchesAndPopUps) {
    int argc = 1;
    char name[] = "search_view";
    char* argv[] = {name};
    QGuiApplication app(argc, argv);
    hn::testing::collectWarnings();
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
