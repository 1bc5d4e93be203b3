// Loads the Compute panel offscreen on the small race, drives it through the presenter and leaves
// a picture of each state in shots/ of the build folder; any QML warning fails.

#include "FormFixture.h"
#include "support/ViewHarness.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)
Q_IMPORT_QML_PLUGIN(Hoofnote_FormModelPlugin)

using namespace hoofnote::formmodel;
using namespace hoofnote::formmodel::testing;

namespace {

// The test framework builds a new fixture object for each test, so the presenter and its clock do
// not carry over from one picture to the next.
class ComputePanelView : public hn::testing::WindowTest {
  protected:
    void Show(int width, int height) {
        ASSERT_TRUE(open("import QtQuick\nimport QtQuick.Window\nimport Hoofnote.FormModel\n"
                         "Window { id: w; required property ComputePresenter presenter; visible: true; "
                         "color: \"#f1f2ef\"\n"
                         "ComputePanel { anchors.fill: parent; presenter: w.presenter } }",
                         {{QStringLiteral("presenter"), QVariant::fromValue(s.presenter.get())},
                          {QStringLiteral("width"), width},
                          {QStringLiteral("height"), height}}));
    }

    // Two kinds of time have to pass before a picture is stable. The fixture's clock is stepped by
    // hand to finish what the presenter has scheduled, then the event loop runs for 350 real
    // milliseconds so that the QML animations reach their end.
    void Settle() {
        s.clock.advance(1);
        QTest::qWait(Theme_transition + 100);
    }

    void Shot(const QString& name) {
        QDir().mkpath(QStringLiteral("shots"));
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        ASSERT_TRUE(image.save(QStringLiteral("shots/%1.png").arg(name)));
    }

    static constexpr int Theme_transition = 250;
    FormScreens s;
};

TEST_F(ComputePanelView, ComputeTableInLandscape) {
    s.presenter->PrepareRaceCard();
    Show(693, 390);
    s.presenter->BringInComputePanel();
    s.presenter->OnColoumnSelected(5);
    // The column switched off is 5 and the tap is on column 2, because a switched-off column would
    // not open the picker.
    s.presenter->OnRowBtnClicked(0, 2, false, -1);
    Settle();
    Shot(QStringLiteral("compute-picker"));
    s.presenter->OnPickerMoved(15);
    s.presenter->OnPickerDoneBtnClicked();
    Settle();
    Shot(QStringLiteral("compute-table"));
}

TEST_F(ComputePanelView, FormViewInLandscape) {
    s.presenter->PrepareRaceCard();
    Show(693, 390);
    s.presenter->BringInSuperformPanel();
    s.presenter->OnSuperformPastPerformanceBtnClicked(0, 1);
    s.presenter->OnSuperformActiveBtnClicked(2);
    Settle();
    Shot(QStringLiteral("form-view"));
}

TEST_F(ComputePanelView, PortraitAsksToRotate) {
    // The window is taller than it is wide, which is what brings up the rotate message in place of
    // the form view.
    Show(390, 844);
    s.presenter->BringInSuperformPanel();
    Settle();
    Shot(QStringLiteral("form-portrait"));
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads this while the application object is being constructed, so it has to be set first.
    // At 2, the 693 by 390 window is saved as a picture of 1386 by 780 pixels.
    qputenv("QT_SCALE_FACTOR", "2");
    hn::testing::collectWarnings();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
