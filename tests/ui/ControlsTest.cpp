// Loads the shared controls offscreen and checks the behaviour screens rely on; any QML warning fails.

#include "support/ViewHarness.h"
#include "ui/Contrast.h"

#include <QFile>
#include <QImage>
#include <QMutex>
#include <QProcess>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

Q_IMPORT_QML_PLUGIN(Hoofnote_UIPlugin)

namespace {

// The visual tree below `item`; delegates and Repeater rows are not QObject children of the window.
void collectItems(QQuickItem* item, QList<QQuickItem*>& out) {
    out << item;
    const auto children = item->childItems();
    for (QQuickItem* child : children)
        collectItems(child, out);
}

bool waitUntil(const std::function<bool()>& done, int ms = 2000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(5);
    return done();
}

class Controls : public hn::testing::WindowTest {
  protected:
    // Shows `body` inside a phone-sized window and returns the window's content.
    QQuickItem* show(const QString& body) {
        const QString source = QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport Hoofnote.UI\n"
                                              "Window { width: 390; height: 844; visible: true\n%1\n}")
                                   .arg(body);
        return open(source.toUtf8()) ? window->contentItem() : nullptr;
    }

    QList<QQuickItem*> items() const {
        QList<QQuickItem*> out;
        collectItems(window->contentItem(), out);
        return out;
    }

    QQuickItem* find(const char* name) const {
        const auto all = items();
        const auto it = std::find_if(all.begin(), all.end(), [&](QQuickItem* item) {
            return item->objectName() == QLatin1String(name);
        });
        EXPECT_NE(it, all.end()) << name;
        return it == all.end() ? nullptr : *it;
    }

    void tap(QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    }
};

// Text in each of the typeface's weights is drawn from the bundled fonts, also where the system has
// a copy of the family: no font file of the system's is opened for it. First in the file, as the
// fault shows only where the bundled fonts come before any other use of the font database.
TEST_F(Controls, TextDrawsFromTheBundledFonts) {
    QProcess list;
    list.start(QStringLiteral("fc-list"), {QStringLiteral(":family=Inter"), QStringLiteral("file")});
    if (!list.waitForFinished() || !list.readAllStandardOutput().contains(".otf"))
        GTEST_SKIP() << "no system copy of the typeface";
    show(QStringLiteral(R"(Column {
        AppText { text: "Regular 2/1"; font.weight: Font.Normal }
        AppText { text: "Medium 11/4"; font.weight: Font.Medium }
        AppText { text: "SemiBold 7/2"; font.weight: Font.DemiBold }
        AppText { text: "Bold 15/8"; font.weight: Font.Bold } })"));
    ASSERT_FALSE(window->grabWindow().isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    for (const QByteArray& line : maps.readAll().split('\n'))
        EXPECT_FALSE(line.contains("/Inter-") && line.endsWith(".otf")) << line.constData();
}

// Every control a finger can hit keeps a 44-point target, wherever the gallery places it.
TEST_F(Controls, GalleryLoadsCleanAndKeepsTouchTargets) {
    QQuickItem* root = show("Gallery { anchors.fill: parent }");
    ASSERT_NE(root, nullptr);
    QTest::qWait(50);

    const QStringList tappable{"AppButton",   "PriceButton", "IconButton", "SectionHeader",
                               "RadioButton", "Switch",      "Slider",     "TabStrip"};
    int checked = 0;
    const auto all = items();
    for (QQuickItem* item : all) {
        const QString type = QString::fromLatin1(item->metaObject()->className()).section('_', 0, 0);
        if (!tappable.contains(type) || !item->isVisible()) continue;
        ++checked;
        EXPECT_GE(item->height(), 44) << type.toStdString() << " " << item->objectName().toStdString();
        EXPECT_GE(item->width(), 44) << type.toStdString();
    }
    EXPECT_GT(checked, 20);

    if (const QByteArray shot = qgetenv("HOOFNOTE_UI_SHOT"); !shot.isEmpty())
        window->grabWindow().save(QString::fromLocal8Bit(shot));
}

TEST_F(Controls, PriceButtonTapsOnlyWhenLive) {
    struct Case {
        const char* props;
        bool emits;
    };
    // A "-" is no price to take: greyed like a suspended one, whatever blanks stand around it.
    const Case cases[] = {{"odds: \"7/2\"", true},
                          {"odds: \"7/2\"; enabled: false", false},
                          {"odds: \"7/2\"; suspended: true", false},
                          {"odds: \"7/2\"; busy: true", false},
                          {"odds: \" - \"", false}};
    for (const Case& c : cases) {
        show(QStringLiteral("PriceButton { objectName: \"Price\"; %1 }").arg(c.props));
        auto* button = find("Price");
        ASSERT_NE(button, nullptr);
        QSignalSpy clicked(button, SIGNAL(clicked()));
        tap(button);
        EXPECT_EQ(clicked.count(), c.emits ? 1 : 0) << "with " << c.props;
        EXPECT_EQ(button->property("greyed").toBool(), !c.emits && !QByteArray(c.props).contains("busy"))
            << "with " << c.props;
    }
}

TEST_F(Controls, PanelReportsTheEndOfEachAnimation) {
    show("Panel { objectName: \"Sheet\"; anchors.fill: parent; duration: 120 }");
    auto* panel = find("Sheet");
    ASSERT_NE(panel, nullptr);
    QSignalSpy in(panel, SIGNAL(broughtIn()));
    QSignalSpy out(panel, SIGNAL(dismissed()));
    QTest::qWait(30);
    EXPECT_EQ(out.count(), 0) << "a panel that starts hidden has nothing to report";
    EXPECT_FALSE(panel->isVisible());

    panel->setProperty("shown", true);
    EXPECT_EQ(in.count(), 0) << "reported before the animation ran";
    ASSERT_TRUE(in.wait(1000));
    EXPECT_DOUBLE_EQ(panel->property("progress").toReal(), 1.0);

    panel->setProperty("shown", false);
    ASSERT_TRUE(out.wait(1000));
    EXPECT_FALSE(panel->isVisible());

    // Shown and hidden again before the bring-in ends: only the dismissal is reported.
    in.clear();
    out.clear();
    panel->setProperty("shown", true);
    QTest::qWait(40);
    panel->setProperty("shown", false);
    ASSERT_TRUE(out.wait(1000));
    QTest::qWait(150);
    EXPECT_EQ(in.count(), 0);
    EXPECT_EQ(out.count(), 1);
}

// A view may be loaded while its owner already has the panel up; the owner still hears broughtIn.
TEST_F(Controls, PanelCreatedShownReportsBroughtIn) {
    QQuickItem* root = show("property int reports: 0\n"
                            "Panel { anchors.fill: parent; shown: true; onBroughtIn: reports++ }");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(waitUntil([&] { return window->property("reports").toInt() == 1; }, 1000));
}

// A root built by a turn finds its screens up: each is built once and shows at once, while one first
// shown later is brought in.
TEST_F(Controls, ShownLoaderTellsAScreenFoundUpFromABringIn) {
    QQuickItem* root = show("property bool up: true\n"
                            "property bool later: false\n"
                            "property int builds: 0\n"
                            "ShownLoader { objectName: \"Found\"; shown: up\n"
                            "  sourceComponent: Item { Component.onCompleted: builds++ } }\n"
                            "ShownLoader { objectName: \"Later\"; shown: later; sourceComponent: Item {} }");
    ASSERT_NE(root, nullptr);
    QQuickItem* found = find("Found");
    QQuickItem* later = find("Later");
    ASSERT_TRUE(found && later);
    QTest::qWait(20);
    EXPECT_EQ(window->property("builds").toInt(), 1);
    EXPECT_FALSE(found->property("bringIn").toBool());
    EXPECT_FALSE(later->property("active").toBool());

    window->setProperty("later", true);
    EXPECT_TRUE(later->property("active").toBool());
    EXPECT_TRUE(later->property("bringIn").toBool());
}

// A screen being made ahead and shown before it is ready is made at once with its properties: a
// loader turned synchronous mid-way can drop them, and the screen's required ones would leave it unmade.
TEST_F(Controls, ShownLoaderShownWhileMadeAheadKeepsTheScreensProperties) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // When the user's tap lands: as the loading starts (while the file is still being read, where the
    // read is slower than the turn), and as the read ends, when the screen is still being made. Each
    // case reads a file of its own, not one the engine has read.
    int files = 0;
    for (const char* when : {"status === Loader.Loading", "progress === 1"}) {
        SCOPED_TRACE(when);
        QFile file(dir.filePath(QStringLiteral("Ahead%1.qml").arg(++files)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick\nItem { objectName: \"AheadScreen\"; required property int given\n"
                   "  Repeater { model: 200; Rectangle { width: 2; height: 2 } } }\n");
        file.close();
        QQuickItem* root =
            show(QStringLiteral("property bool up: false\n"
                                "ShownLoader { objectName: \"Ahead\"; shown: up; ahead: true\n"
                                "  screen: \"%1\"; screenProperties: ({ \"given\": 7 })\n"
                                "  onStatusChanged: if (%2) up = true\n"
                                "  onProgressChanged: if (%2) up = true }")
                     .arg(QUrl::fromLocalFile(file.fileName()).toString(), QString::fromLatin1(when)));
        ASSERT_NE(root, nullptr);
        QQuickItem* loader = find("Ahead");
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(waitUntil([&] { return window->property("up").toBool(); }, 5000));
        ASSERT_TRUE(waitUntil([&] { return loader->property("item").value<QObject*>() != nullptr; }, 5000));
        EXPECT_EQ(loader->property("item").value<QObject*>()->property("given").toInt(), 7);
    }
}

TEST_F(Controls, ActiveCoverSwallowsPointerAndKeys) {
    show(R"(
        property int taps: 0
        property int keys: 0
        Rectangle {
            anchors.fill: parent
            focus: true
            Keys.onPressed: keys++
            MouseArea { anchors.fill: parent; onClicked: taps++ }
        }
        Cover { objectName: "Cover"; anchors.fill: parent }
    )");
    auto* cover = find("Cover");
    ASSERT_NE(cover, nullptr);
    tap(window->contentItem());
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_EQ(window->property("taps").toInt(), 1);
    EXPECT_EQ(window->property("keys").toInt(), 1);

    cover->setProperty("active", true);
    QSignalSpy tapped(cover, SIGNAL(tapped()));
    tap(window->contentItem());
    QTest::keyClick(window.get(), Qt::Key_A);
    QTest::keyClick(window.get(), Qt::Key_Back);
    EXPECT_EQ(window->property("taps").toInt(), 1);
    EXPECT_EQ(window->property("keys").toInt(), 1);
    EXPECT_EQ(tapped.count(), 1);
}

// A field that a loading cover and then a message over it interrupted has the keys again once both
// have gone, in either order, unless it went out of sight meanwhile.
TEST_F(Controls, CoversGiveTheFocusBack) {
    const struct {
        const char* name;
        bool loadingFirst; // the loading cover goes before the message over it
        bool hideField;
        bool keysBack;
    } cases[] = {
        {"loading cover first", true, false, true},
        {"message first", false, false, true},
        {"field hidden meanwhile", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(R"(
            property int keys: 0
            Rectangle {
                objectName: "Field"; width: 100; height: 40
                focus: true
                Keys.onPressed: keys++
            }
            Cover { objectName: "Loading"; anchors.fill: parent }
            Cover { objectName: "Message"; anchors.fill: parent }
        )");
        QQuickItem* field = find("Field");
        QQuickItem* loading = find("Loading");
        QQuickItem* message = find("Message");
        ASSERT_TRUE(field && loading && message);
        loading->setProperty("active", true);
        ASSERT_TRUE(waitUntil([&] { return loading->hasActiveFocus(); }));
        message->setProperty("active", true);
        ASSERT_TRUE(waitUntil([&] { return message->hasActiveFocus(); }));
        if (c.hideField) field->setVisible(false);
        (c.loadingFirst ? loading : message)->setProperty("active", false);
        QTest::qWait(20);
        (c.loadingFirst ? message : loading)->setProperty("active", false);
        if (c.hideField) {
            QTest::qWait(20);
            field->setVisible(true);
        }
        EXPECT_EQ(waitUntil([&] { return field->hasActiveFocus(); }, 300), c.keysBack);
        QTest::keyClick(window.get(), Qt::Key_A);
        EXPECT_EQ(window->property("keys").toInt(), c.keysBack ? 1 : 0);
    }
}

TEST_F(Controls, PictureShowsPlaceholderUntilLoaded) {
    show(R"(
        Picture { objectName: "Empty" }
        Picture { objectName: "Loaded"; source: "qrc:/hoofnote/icons/star.svg" }
        Picture { objectName: "Broken"; source: "qrc:/hoofnote/icons/none.png" }
    )");
    EXPECT_TRUE(find("Empty")->property("showingPlaceholder").toBool());
    auto* loaded = find("Loaded");
    EXPECT_TRUE(waitUntil([&] { return !loaded->property("showingPlaceholder").toBool(); }));
    auto* broken = find("Broken");
    QTest::qWait(100);
    EXPECT_TRUE(broken->property("showingPlaceholder").toBool());
    // The failed load's own warning is expected; nothing else may complain.
    hn::testing::warnings().removeIf([](const QString& w) { return w.contains("none.png"); });
}

// A picture larger than its place is decoded at what covers the place, rounded up a little, so that
// a banner neither keeps the download's pixels nor twice the pixels it shows.
TEST_F(Controls, PictureIsDecodedNearTheSizeItCovers) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("wide.png"));
    QImage wide(1024, 576, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    ASSERT_TRUE(wide.save(file));
    struct Case {
        QSize place, decoded;
    } cases[] = {
        {{358, 150}, {384, 216}}, // a banner: 512 by 288 had it been rounded to powers of two
        {{88, 78}, {228, 128}},   // a thumbnail, cut to its square place
        {{390, 219}, {455, 256}}, // the width of the window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.place.width()).arg(c.place.height()).toStdString());
        show(QStringLiteral(R"(Picture { objectName: "Shown"; width: %1; height: %2; source: "%3" })")
                 .arg(c.place.width())
                 .arg(c.place.height())
                 .arg(QUrl::fromLocalFile(file).toString()));
        QQuickItem* picture = find("Shown");
        ASSERT_TRUE(picture);
        ASSERT_TRUE(waitUntil([&] { return !picture->property("showingPlaceholder").toBool(); }));
        const auto children = picture->childItems();
        const auto image = std::find_if(children.begin(), children.end(),
                                        [](QQuickItem* item) { return item->inherits("QQuickImage"); });
        ASSERT_NE(image, children.end());
        EXPECT_EQ(std::make_pair(int((*image)->implicitWidth()), int((*image)->implicitHeight())),
                  std::make_pair(c.decoded.width(), c.decoded.height()));
    }
}

// The app's own pictures come from an image provider, whose asked size Qt multiplies by the screen's
// pixels a point: the provider is asked for the pixels the picture covers, rounded up to a step, on
// a dense screen as on a plain one (this test runs again with the screen scaled).
TEST_F(Controls, ServedPictureIsAskedForThePixelsItCovers) {
    struct Asked {
        QMutex lock;
        QList<QSize> sizes;
    };
    class Provider : public QQuickImageProvider {
      public:
        explicit Provider(std::shared_ptr<Asked> asked)
            : QQuickImageProvider(Image), m_asked(std::move(asked)) {}
        QImage requestImage(const QString&, QSize* size, const QSize& requested) override {
            QMutexLocker locked(&m_asked->lock);
            m_asked->sizes << requested;
            QImage wide(1024, 576, QImage::Format_RGB32);
            wide.fill(Qt::darkGreen);
            if (size) *size = wide.size();
            return wide;
        }

      private:
        std::shared_ptr<Asked> m_asked;
    };
    auto asked = std::make_shared<Asked>();
    engine.addImageProvider(QStringLiteral("probe"), new Provider(asked));
    const qreal dense = qApp->devicePixelRatio();
    // What a side of `points` covers, and the most it may be asked for: a step more, and a point's
    // rounding as the asked size is given in whole points.
    const auto covers = [&](int asked, int points) {
        return asked >= points * dense && asked <= points * dense + 64 + dense;
    };
    for (const QSize place : {QSize(358, 150), QSize(88, 78)}) {
        SCOPED_TRACE(
            QStringLiteral("%1x%2 at %3").arg(place.width()).arg(place.height()).arg(dense).toStdString());
        show(QStringLiteral(
                 R"(Picture { objectName: "Shown"; width: %1; height: %2; source: "image://probe/%1" })")
                 .arg(place.width())
                 .arg(place.height()));
        QQuickItem* picture = find("Shown");
        ASSERT_TRUE(picture);
        ASSERT_TRUE(waitUntil([&] { return !picture->property("showingPlaceholder").toBool(); }));
        QMutexLocker locked(&asked->lock);
        ASSERT_FALSE(asked->sizes.isEmpty());
        const QSize last = asked->sizes.last();
        EXPECT_TRUE(covers(last.width(), place.width()) && covers(last.height(), place.height()))
            << last.width() << "x" << last.height();
    }
}

// A tip's token keeps its colour as its ring and writes its letter so that it reads, on the tips'
// colours that white text cannot stand on (a plain green, a teal, a red) and on a feed's near-white.
TEST_F(Controls, TipTokenReadsInEveryColour) {
    for (const char* colour : {"#67a519", "#34acb7", "#fe2020", "#47750f", "#fafafa"}) {
        SCOPED_TRACE(colour);
        show(QStringLiteral(R"(TipToken { objectName: "Token"; text: "EW"; colour: "%1" })").arg(colour));
        QQuickItem* token = find("Token");
        QQuickItem* label = find("ChanceTxt");
        ASSERT_TRUE(token && label);
        const QColor fill = token->property("color").value<QColor>();
        EXPECT_GE(hoofnote::ui::ContrastRatio(label->property("color").value<QColor>(), fill),
                  hoofnote::ui::kTextContrast);
        const QColor ring = token->property("border").value<QObject*>()->property("color").value<QColor>();
        EXPECT_GE(hoofnote::ui::ContrastRatio(ring, QColor(Qt::white)), 1.5);
        if (QColor(colour) != QColor("#fafafa")) {
            EXPECT_EQ(ring, QColor(colour));
        }
    }
}

// The theme's second lines read on the grounds they are drawn on: the bars' and dark panels' facts
// lines, and the grey of light rows.
TEST_F(Controls, ThemeSecondTextReadsOnItsGround) {
    show(QStringLiteral(R"(Item { objectName: "Probe"
        property color onDark: Theme.textOnDarkSecondary; property color bar: Theme.bar
        property color panel: Theme.panelDark; property color onLight: Theme.textSecondary
        property color surface: Theme.surface; property color page: Theme.page })"));
    QQuickItem* probe = find("Probe");
    ASSERT_TRUE(probe);
    const auto colour = [&](const char* name) { return probe->property(name).value<QColor>(); };
    const std::pair<const char*, const char*> pairs[] = {
        {"onDark", "bar"}, {"onDark", "panel"}, {"onLight", "surface"}, {"onLight", "page"}};
    for (const auto& [text, ground] : pairs) {
        SCOPED_TRACE(std::string(text) + " on " + ground);
        EXPECT_GE(hoofnote::ui::ContrastRatio(colour(text), colour(ground)), hoofnote::ui::kTextContrast);
    }
}

TEST_F(Controls, DialogButtonsReportTheirIndex) {
    show(R"(
        DialogPanel {
            objectName: "Dialog"; anchors.fill: parent
            title: "Place this bet?"; buttons: ["Cancel", "Later", "Place Bet"]
        }
    )");
    auto* dialog = find("Dialog");
    ASSERT_NE(dialog, nullptr);
    QSignalSpy clicked(dialog, SIGNAL(buttonClicked(int)));
    QSignalSpy in(dialog, SIGNAL(broughtIn()));
    dialog->setProperty("shown", true);
    ASSERT_TRUE(in.wait(1000));
    tap(find("DialogBtn2"));
    tap(find("DialogBtn0"));
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 0);
}

TEST_F(Controls, RecycledListRestoresAFraction) {
    show(R"(
        RecycledList {
            objectName: "List"; width: 390; height: 400; model: 100
            delegate: Rectangle { width: 390; height: 44 }
        }
    )");
    auto* list = find("List");
    ASSERT_NE(list, nullptr);
    QMetaObject::invokeMethod(list, "scrollToFraction", Q_ARG(double, 0.25));
    EXPECT_NEAR(list->property("scrollFraction").toReal(), 0.25, 0.01);
    QMetaObject::invokeMethod(list, "scrollToFraction", Q_ARG(double, 3.0));
    EXPECT_DOUBLE_EQ(list->property("scrollFraction").toReal(), 1.0);
}

// A list built in each of two roots keeps its place while its root is out of sight, and takes the
// one its owner kept when a turn shows the root again.
TEST_F(Controls, RecycledListTakesTheKeptPlaceWhenShownAgain) {
    show(R"(
        id: host
        property bool landscape: false
        property real kept: 0
        Item {
            visible: !host.landscape
            RecycledList {
                objectName: "Portrait"; width: 390; height: 400; model: 100; keptFraction: host.kept
                delegate: Rectangle { width: 390; height: 44 }
            }
        }
        Item {
            visible: host.landscape
            RecycledList {
                objectName: "Landscape"; width: 390; height: 300; model: 100; keptFraction: host.kept
                delegate: Rectangle { width: 390; height: 44 }
            }
        }
    )");
    auto* portrait = find("Portrait");
    auto* landscape = find("Landscape");
    ASSERT_TRUE(portrait && landscape);
    QMetaObject::invokeMethod(portrait, "scrollToFraction", Q_ARG(double, 0.6));
    window->setProperty("kept", 0.6);
    EXPECT_DOUBLE_EQ(landscape->property("scrollFraction").toReal(), 0);

    window->setProperty("landscape", true);
    EXPECT_NEAR(landscape->property("scrollFraction").toReal(), 0.6, 0.01);
    window->setProperty("kept", 0.2);
    window->setProperty("landscape", false);
    EXPECT_NEAR(portrait->property("scrollFraction").toReal(), 0.2, 0.01);
}

// The rows ahead are made only while the list is on screen: a list in a hidden root, or under a screen
// opened within the ramp's time, makes none and keeps the reach it had; shown again, it goes on.
TEST_F(Controls, RowsAheadGrowOnlyWhileTheListIsOnScreen) {
    show(R"(
        id: host
        property bool onScreen: false
        Item {
            anchors.fill: parent
            visible: host.onScreen
            RecycledList {
                id: list
                objectName: "List"; anchors.fill: parent; model: 500; cacheBuffer: 0
                delegate: Rectangle { width: 390; height: 44 }
                RowsAhead { list: list; due: true }
            }
        }
    )");
    auto* list = find("List");
    ASSERT_NE(list, nullptr);
    auto reach = [&] { return list->property("cacheBuffer").toInt(); };
    QTest::qWait(300);
    EXPECT_EQ(reach(), 0) << "grew while its root was hidden";

    window->setProperty("onScreen", true);
    ASSERT_TRUE(waitUntil([&] { return reach() > 0; }, 1000));
    window->setProperty("onScreen", false);
    const int hiddenAt = reach();
    EXPECT_LT(hiddenAt, 4000);
    QTest::qWait(300);
    EXPECT_EQ(reach(), hiddenAt) << "grew while hidden";

    window->setProperty("onScreen", true);
    EXPECT_TRUE(waitUntil([&] { return reach() == 4000; }, 3000));
}

} // namespace

int main(int argc, char** argv) {
    return hn::testing::runWindowTests(argc, argv);
}
