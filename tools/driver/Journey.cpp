#include "Journey.h"

#include <QPointer>

#include "EventPump.h"
#include "RequestOrder.h"
#include "Scene.h"
#include "app/AppShell.h"
#include "app/HoofnoteApp.h"
#include "core/AppContext.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/ClockDriver.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QMutex>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtMath>
#include <algorithm>
#include <cstdio>

namespace {

// How long a tap presses, longer than the lists' press delay, as a finger's tap is.
constexpr int kTapHoldMs = 80;

// A task's wait of up to this long is part of settling; a longer one is something the app sits
// through while the user acts.
constexpr double kShortWaitSeconds = 1.5;

QMutex warningMutex;
QStringList qmlWarnings;
QtMessageHandler previousHandler = nullptr;

// Any warning from QML fails the journey.
void captureWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        const QString category = QString::fromLatin1(context.category ? context.category : "");
        if (category.startsWith(QLatin1String("qml")) || category == QLatin1String("js") ||
            message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml"))) {
            QMutexLocker lock(&warningMutex);
            qmlWarnings << message;
        }
    }
    if (previousHandler) previousHandler(type, context, message);
}

// Texts a journey names can stand with spaces, in quotes: tap "Next Race Off" #2
QStringList words(const QString& line) {
    QStringList out;
    static const QRegularExpression token(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    auto it = token.globalMatch(line);
    while (it.hasNext()) {
        const auto m = it.next();
        out << (m.captured(1).isNull() ? m.captured(2) : m.captured(1));
    }
    return out;
}

// "start" passes these by tapping them, until the race list is up.
const char* const kStartPassers[] = {"SplashSkipBtn", "SplashCloseBtn", "PushAcceptanceYESBtn",
                                     "MessagePanelOkBtn", "LaunchMessageCloseBtn"};
const char* const kRaceList = "RaceListPanel";

Qt::Key keyNamed(const QString& name) {
    static const QList<QPair<QString, Qt::Key>> names = {
        {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Enter"), Qt::Key_Enter},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Back"), Qt::Key_Back},
        {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Backspace"), Qt::Key_Backspace},
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Menu"), Qt::Key_Menu},     {QStringLiteral("Space"), Qt::Key_Space}};
    for (const auto& [n, key] : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return key;
    const QKeySequence sequence = QKeySequence::fromString(name);
    return sequence.isEmpty() ? Qt::Key_unknown : Qt::Key(sequence[0].key());
}

} // namespace

Journey::Journey(JourneyOptions options) : m_options(std::move(options)) {
    previousHandler = qInstallMessageHandler(captureWarnings);
}

Journey::~Journey() {
    m_app.reset();
    qInstallMessageHandler(previousHandler);
}

QStringList Journey::warnings() const {
    QMutexLocker lock(&warningMutex);
    return qmlWarnings;
}

bool Journey::boot(QString* error) {
    if (m_options.useSandbox && m_sandbox.root().isEmpty()) {
        if (!m_sandbox.start(m_options.sandboxBinary, m_options.sandboxArguments, error)) return false;
        // The app starts as a deployment does, from a settings file: the sandbox's, for its port.
        static QTemporaryDir settingsDir;
        m_options.app.settingsFile = settingsDir.filePath(QStringLiteral("settings.json"));
        QFile settings(m_options.app.settingsFile);
        if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            settings.write(hn::Settings::defaults(m_sandbox.root()).toJson()) < 0) {
            *error = QStringLiteral("cannot write %1").arg(m_options.app.settingsFile);
            return false;
        }
        // The bets the world starts with, so that `placed` counts only the journey's own.
        QByteArray ledger;
        if (!control("GET", QStringLiteral("ledger"), {}, error, &ledger)) return false;
        for (const QJsonValue bet : QJsonDocument::fromJson(ledger)["ledger"]["bets"].toArray())
            m_seedBets.insert(bet["betId"].toString());
        if (!m_options.faultBody.isEmpty() &&
            !control("POST", QStringLiteral("fault"), m_options.faultBody, error))
            return false;
    }
    if (m_options.app.profileDir.isEmpty()) {
        static QTemporaryDir profile;
        m_options.app.profileDir = profile.path();
    }
    m_app = std::make_unique<hn::HoofnoteApp>(m_options.app);
    if (!m_app->ok()) {
        *error = m_app->error();
        return false;
    }
    // Nothing has gone out yet: what the profile holds now stands before any fault.
    if (!m_options.faultBody.isEmpty() && m_faultLine < 0) m_beforeFault = profileState();
    pump(50);
    return true;
}

void Journey::pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    do {
        driver::runEvents(10);
    } while (timer.elapsed() < ms);
}

namespace {

// Whether a screen the app builds in the background is still being made.
bool building(QQuickWindow* window) {
    QQmlEngine* engine = window ? qmlEngine(window->contentItem()) : nullptr;
    if (!engine) engine = window ? qmlEngine(window) : nullptr;
    QQmlIncubationController* incubation = engine ? engine->incubationController() : nullptr;
    return incubation && incubation->incubatingObjectCount() > 0;
}

} // namespace

// Settled: no request or transition pending, no task waiting for a frame, no screen still being
// built, and no task's short wait about to end. Repeating refreshes do not count.
bool Journey::settle(QString* error) {
    QElapsedTimer timer;
    timer.start();
    // Quiet for a while of wall time, so a view's animation that ends a little after its presenter's
    // transition has finished drawing, even on a busy machine.
    QElapsedTimer quiet;
    bool wasIdle = false;
    while (timer.elapsed() < m_options.settleLimit * 1000) {
        driver::runEvents(10);
        const bool idle = m_app->activity().pending() == 0 && !m_app->clock().wantsFrame() &&
                          !m_app->clock().oneShotDueWithin(kShortWaitSeconds) && !building(m_app->window());
        if (idle && !wasIdle) quiet.start();
        wasIdle = idle;
        if (idle && quiet.elapsed() >= 150) return true;
        QThread::msleep(5);
    }
    *error = QStringLiteral("the app did not settle: %1").arg(m_app->activity().describe());
    return false;
}

// In a list, #N counts the matches of the list's model rows in order, made or not, so that a journey
// names the same row on a tall screen and a short one.
bool Journey::findInList(QQuickItem* view, const QString& target, int nth, QQuickItem** found) {
    const double startY = view->property("contentY").toDouble();
    const double startX = view->property("contentX").toDouble();
    const int count = view->property("count").toInt();
    // Pumping events may take the list away with its screen.
    const QPointer<QQuickItem> guard(view);
    int seen = 0;
    for (int index = 0; index < count; ++index) {
        QQuickItem* row = scene::rowAt(view, index);
        if (!row) {
            scene::showRow(view, index);
            pump(10);
            if (!guard) return false;
            row = scene::rowAt(view, index);
        }
        if (!row) continue;
        const auto matches = scene::findIn(row, target);
        if (seen + matches.size() >= nth) {
            *found = matches[nth - seen - 1];
            return true;
        }
        seen += int(matches.size());
    }
    view->setProperty("contentY", startY);
    view->setProperty("contentX", startX);
    pump(10);
    return false;
}

bool Journey::findScrolling(const QString& target, int nth, QQuickItem** found) {
    QQuickWindow* window = m_app->window();
    auto matches = scene::find(window, target);
    const auto lists = scene::lists(window);
    if (!matches.isEmpty()) {
        const scene::ListRow row = scene::rowOf(matches.first());
        if (row.view && lists.contains(row.view)) return findInList(row.view, target, nth, found);
    }
    if (matches.size() >= nth) {
        *found = matches[nth - 1];
        return true;
    }
    // Not made yet: walk each visible list's rows, then page through what else scrolls, down from
    // where it stands and then up.
    if (matches.isEmpty()) {
        const QList<QPointer<QQuickItem>> guarded(lists.begin(), lists.end());
        for (const QPointer<QQuickItem>& list : guarded)
            if (list && findInList(list, target, nth, found)) return true;
    }
    const QList<QQuickItem*> scrolling = scene::flickables(window);
    const QList<QPointer<QQuickItem>> guardedScrolling(scrolling.begin(), scrolling.end());
    for (const QPointer<QQuickItem>& list : guardedScrolling) {
        if (!list) continue;
        const double start = list->property("contentY").toDouble();
        for (const int direction : {1, -1}) {
            if (!list) break;
            list->setProperty("contentY", start);
            for (int page = 0; page < 60 && list; ++page) {
                const double y = list->property("contentY").toDouble();
                const double minY = list->property("originY").toDouble();
                const double maxY =
                    minY + std::max(0.0, list->property("contentHeight").toDouble() - list->height());
                const double next = y + direction * list->height() * 0.8;
                if (direction > 0 ? y >= maxY - 0.5 : y <= minY + 0.5) break;
                list->setProperty("contentY", direction > 0 ? std::min(maxY, next) : std::max(minY, next));
                pump(10);
                matches = scene::find(window, target);
                if (matches.size() >= nth) {
                    *found = matches[nth - 1];
                    return true;
                }
            }
        }
        if (!list) continue;
        list->setProperty("contentY", start);
        pump(10);
    }
    return false;
}

bool Journey::tap(const QString& target, int nth, QString* error) {
    QPointF point;
    if (!aim(target, nth, nullptr, &point, error)) return false;
    QTest::mousePress(m_app->window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    pump(kTapHoldMs);
    QTest::mouseRelease(m_app->window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    return true;
}

// Finds the target, scrolled into view, and the point a finger would touch it at, where nothing
// covers it.
bool Journey::aim(const QString& target, int nth, QQuickItem** aimed, QPointF* at, QString* error) {
    QQuickItem* item = nullptr;
    if (!findScrolling(target, nth, &item)) {
        *error = QStringLiteral("no match %1 for \"%2\"").arg(nth).arg(target);
        return false;
    }
    // A page that is still filling in, or a cover that is fading out, moves or hides the target for
    // a moment: scroll to it again and look again for up to a second before calling it covered.
    QQuickWindow* window = m_app->window();
    QQuickItem* hit = nullptr;
    const QPointer<QQuickItem> guard(item);
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (attempt > 0) pump(50);
        if (!guard) {
            *error = QStringLiteral("\"%1\" went away before it could be tapped").arg(target);
            return false;
        }
        if (scene::scrollIntoView(item)) pump(30);
        if (!guard) continue;
        QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        rect &= QRectF(0, 0, window->width(), window->height());
        if (rect.isEmpty()) continue;
        const QPointF point = rect.center();
        hit = scene::inputAt(window, point);
        if (hit && (scene::contains(hit, item) || scene::contains(item, hit) || scene::overlays(hit, item))) {
            if (aimed) *aimed = item;
            *at = point;
            return true;
        }
    }
    *error = QStringLiteral("\"%1\" is covered by %2").arg(target, scene::describe(hit));
    return false;
}

// The finger stays down past the lists' press delay, so that what it pressed has taken the press.
bool Journey::press(const QString& target, int nth, QString* error) {
    QQuickItem* item = nullptr;
    QPointF point;
    if (!aim(target, nth, &item, &point, error)) return false;
    QTest::mousePress(m_app->window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    m_finger = {true, point, item, item->mapToScene({0, 0}), scene::rowOf(item).index};
    pump(kTapHoldMs);
    return true;
}

void Journey::lift() {
    if (!m_finger.down) return;
    QTest::mouseRelease(m_app->window(), Qt::LeftButton, Qt::NoModifier, m_finger.at.toPoint());
    m_finger = {};
    pump(30);
}

// What the finger pressed stands where it stood, still the same row of its list, still under the
// finger and still pressed.
bool Journey::stillHeld(QString* error) {
    if (!m_finger.down) return *error = QStringLiteral("no finger is held down"), false;
    if (!m_finger.item) return *error = QStringLiteral("what the finger pressed went away"), false;
    const QPointF now = m_finger.item->mapToScene({0, 0});
    if (qAbs(now.x() - m_finger.itemAt.x()) > 0.5 || qAbs(now.y() - m_finger.itemAt.y()) > 0.5)
        return *error = QStringLiteral("what the finger pressed moved from %1,%2 to %3,%4")
                            .arg(m_finger.itemAt.x())
                            .arg(m_finger.itemAt.y())
                            .arg(now.x())
                            .arg(now.y()),
               false;
    const int row = scene::rowOf(m_finger.item).index;
    if (row != m_finger.row)
        return *error = QStringLiteral("the pressed row is now row %1, not %2").arg(row).arg(m_finger.row),
               false;
    QQuickItem* hit = scene::inputAt(m_app->window(), m_finger.at);
    QQuickItem* item = m_finger.item;
    if (!hit || !(scene::contains(hit, item) || scene::contains(item, hit) || scene::overlays(hit, item)))
        return *error = QStringLiteral("the finger is over %1").arg(scene::describe(hit)), false;
    if (const QVariant pressed = hit->property("pressed"); pressed.isValid() && !pressed.toBool())
        return *error = QStringLiteral("%1 lost the press").arg(scene::describe(hit)), false;
    return true;
}

bool Journey::startVerb(QString* error) {
    for (int round = 0; round < 40; ++round) {
        if (!settle(error)) return false;
        bool tapped = false, blocked = false;
        for (const char* name : kStartPassers) {
            if (scene::find(m_app->window(), QLatin1String(name)).isEmpty()) continue;
            blocked = true;
            QString ignored;
            tapped = tap(QLatin1String(name), 1, &ignored);
            if (tapped) break;
        }
        if (!blocked && !scene::find(m_app->window(), QLatin1String(kRaceList)).isEmpty()) return true;
        if (!tapped) pump(250);
    }
    *error = QStringLiteral("the race list never came up");
    return false;
}

// What led up to a failed step, for a run nobody watched: the app's last log lines and the last
// requests the sandbox saw (method, path and when; never headers or bodies, which carry secrets).
void Journey::reportLastMoments() {
    const QStringList log = hn::Log::recent();
    std::fprintf(stderr, "  app log, last lines:\n");
    for (const QString& line : log.mid(std::max<qsizetype>(0, log.size() - 12)))
        std::fprintf(stderr, "    %s\n", qPrintable(line));
    if (!m_options.useSandbox) return;
    QByteArray reply;
    QString error;
    if (!control("GET", QStringLiteral("requests"), {}, &error, &reply)) return;
    const QJsonArray requests = QJsonDocument::fromJson(reply).object()[QStringLiteral("requests")].toArray();
    std::fprintf(stderr, "  sandbox, last requests:\n");
    for (qsizetype i = std::max<qsizetype>(0, requests.size() - 8); i < requests.size(); ++i) {
        const QJsonObject r = requests[i].toObject();
        std::fprintf(stderr, "    %6lld ms %s %s\n", qlonglong(r[QStringLiteral("ms")].toDouble()),
                     qPrintable(r[QStringLiteral("method")].toString()),
                     qPrintable(r[QStringLiteral("path")].toString()));
    }
}

bool Journey::control(const QByteArray& method, const QString& path, const QByteArray& body, QString* error,
                      QByteArray* reply) {
    if (!m_options.useSandbox) {
        *error = QStringLiteral("no sandbox runs with --settings");
        return false;
    }
    QByteArray ignored;
    return m_sandbox.control(method, path, body, reply ? reply : &ignored, error);
}

bool Journey::execute(const QString& rawLine, QString* error) {
    QString line = rawLine.trimmed();
    // A "#" begins a comment, unless it is a match number (#2).
    if (line.startsWith(QLatin1Char('#'))) return true;
    static const QRegularExpression comment(QStringLiteral("\\s#(?!\\d+(\\s|$)).*$"));
    line.remove(comment);
    if (line.isEmpty()) return true;
    bool now = false;
    if (line.startsWith(QLatin1String("now "))) {
        now = true;
        line = line.mid(4).trimmed();
    }
    QStringList w = words(line);
    const QString verb = w.takeFirst();
    if (!now && verb != QLatin1String("start") && !settle(error)) return false;
    QQuickWindow* window = m_app->window();

    if (verb == QLatin1String("start")) return startVerb(error);
    if (m_finger.down &&
        (verb == QLatin1String("tap") || verb == QLatin1String("press") || verb == QLatin1String("drag")))
        return *error = QStringLiteral("a finger is held down: release it first"), false;
    if (verb == QLatin1String("tap") || verb == QLatin1String("press")) {
        if (w.isEmpty()) return *error = QStringLiteral("%1 what?").arg(verb), false;
        int nth = 1;
        if (w.size() > 1 && w.last().startsWith(QLatin1Char('#'))) nth = w.takeLast().mid(1).toInt();
        const QString target = w.join(QLatin1Char(' '));
        return verb == QLatin1String("tap") ? tap(target, std::max(1, nth), error)
                                            : press(target, std::max(1, nth), error);
    }
    if (verb == QLatin1String("held")) return stillHeld(error);
    if (verb == QLatin1String("release")) {
        if (!m_finger.down) return *error = QStringLiteral("no finger is held down"), false;
        lift();
        return true;
    }
    if (verb == QLatin1String("type")) {
        noteTyped(w.join(QLatin1Char(' ')));
        for (const QChar ch : w.join(QLatin1Char(' ')))
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        return true;
    }
    if (verb == QLatin1String("key")) {
        const Qt::Key key = keyNamed(w.value(0));
        if (key == Qt::Key_unknown) return *error = QStringLiteral("unknown key %1").arg(w.value(0)), false;
        QTest::keyClick(window, key);
        return true;
    }
    if (verb == QLatin1String("see") || verb == QLatin1String("gone")) {
        const QString text = w.join(QLatin1Char(' '));
        const auto isSeen = [&] {
            return !scene::find(window, text).isEmpty() ||
                   scene::texts(window).filter(text, Qt::CaseSensitive).size() > 0;
        };
        bool seen = isSeen();
        // Where the app never settles (a running scene), a text the journey looks for may come a
        // little later on a slower build: it is looked for again for a few seconds.
        if (now && !seen && verb == QLatin1String("see")) {
            QElapsedTimer looking;
            looking.start();
            while (!seen && looking.elapsed() < 4000) {
                pump(50);
                seen = isSeen();
            }
        }
        if (seen == (verb == QLatin1String("see"))) return true;
        *error = verb == QLatin1String("see") ? QStringLiteral("\"%1\" is not on the screen").arg(text)
                                              : QStringLiteral("\"%1\" is still on the screen").arg(text);
        return false;
    }
    if (verb == QLatin1String("whole")) {
        const QString target = w.join(QLatin1Char(' '));
        const QList<QQuickItem*> found = scene::find(window, target);
        if (std::any_of(found.begin(), found.end(), scene::isWhole)) return true;
        *error = found.isEmpty() ? QStringLiteral("\"%1\" is not on the screen").arg(target)
                                 : QStringLiteral("\"%1\" is cut off or partly out of view").arg(target);
        return false;
    }
    if (verb == QLatin1String("texts")) {
        std::printf("%s\n", QJsonDocument(QJsonArray::fromStringList(scene::texts(window)))
                                .toJson(QJsonDocument::Compact)
                                .constData());
        std::fflush(stdout);
        return true;
    }
    if (verb == QLatin1String("turn")) {
        const bool landscape = w.value(0) == QLatin1String("landscape");
        if (!landscape && w.value(0) != QLatin1String("portrait"))
            return *error = QStringLiteral("turn landscape or turn portrait"), false;
        if ((window->width() > window->height()) != landscape) m_app->turn();
        pump(30);
        return true;
    }
    if (verb == QLatin1String("drag")) {
        // drag DY: a finger drawn DY pixels down the middle of the screen (up when negative), slowly
        // and held still before it lifts, so that what scrolls comes to rest where it was let go.
        bool ok = false;
        const int dy = w.value(0).toInt(&ok);
        if (!ok || w.size() != 1) return *error = QStringLiteral("drag takes DY"), false;
        const int x = window->width() / 2;
        const int from = std::clamp(window->height() / 2 - dy / 2, 1, window->height() - 2);
        const int to = std::clamp(from + dy, 1, window->height() - 2);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(x, from));
        constexpr int kSteps = 24;
        for (int step = 1; step <= kSteps; ++step) {
            pump(16);
            QTest::mouseMove(window, QPoint(x, from + (to - from) * step / kSteps));
        }
        pump(200);
        QTest::mouseMove(window, QPoint(x, to));
        pump(50);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(x, to));
        pump(30);
        return true;
    }
    if (verb == QLatin1String("hidden")) {
        // hidden N NAME: the screens of the orientation not shown hold exactly N items of that
        // objectName, drawn or not.
        bool numeric = false;
        const int want = w.value(0).toInt(&numeric);
        const QString name = w.value(1);
        if (!numeric || name.isEmpty() || w.size() != 2)
            return *error = QStringLiteral("hidden takes N NAME"), false;
        const QString root = QLatin1String(window->width() > window->height() ? "PGui" : "LGui");
        qsizetype count = 0;
        for (QQuickItem* screens : scene::made(window->contentItem(), root))
            count += scene::made(screens, name).size();
        if (count == want) return true;
        *error =
            QStringLiteral("the hidden screens hold %1 of \"%2\", not %3").arg(count).arg(name).arg(want);
        return false;
    }
    if (verb == QLatin1String("advance")) {
        bool ok = false;
        const double seconds = w.value(0).toDouble(&ok);
        if (!ok || seconds < 0) return *error = QStringLiteral("advance takes seconds"), false;
        if (m_options.useSandbox && !control("POST", QStringLiteral("clock"),
                                             QByteArray("{\"advance\":") + w.value(0).toUtf8() + "}", error))
            return false;
        m_app->clockDriver().jump(seconds);
        return true;
    }
    if (verb == QLatin1String("wait")) {
        // Real time, for what the views animate while the app never settles (a running 3D race).
        bool ok = false;
        const double seconds = w.value(0).toDouble(&ok);
        if (!ok || seconds < 0 || seconds > 30)
            return *error = QStringLiteral("wait takes 0 to 30 seconds"), false;
        pump(static_cast<int>(seconds * 1000));
        return true;
    }
    if (verb == QLatin1String("pause")) return m_app->pause(), true;
    if (verb == QLatin1String("resume")) return m_app->resume(), true;
    if (verb == QLatin1String("restart")) {
        m_finger = {};
        m_app.reset();
        pump(20);
        return boot(error);
    }
    if (verb == QLatin1String("page")) {
        // page X Y W H: one web page is shown, laid out over exactly that rectangle of the window
        // (in its pixels, to within one): a page laid out larger than its place shows cut off.
        QList<double> want;
        for (const QString& word : w)
            want << word.toDouble();
        if (want.size() != 4) return *error = QStringLiteral("page takes X Y W H"), false;
        const QList<QRectF> pages = scene::webPages(window);
        if (pages.size() != 1)
            return *error = QStringLiteral("%1 web pages are shown, not one").arg(pages.size()), false;
        const QRectF got = pages.first();
        const QList<double> have{got.x(), got.y(), got.width(), got.height()};
        for (int i = 0; i < 4; ++i)
            if (qAbs(have[i] - want[i]) > 1)
                return *error = QStringLiteral("the web page is laid out at %1 %2 %3 %4")
                                    .arg(qRound(got.x()))
                                    .arg(qRound(got.y()))
                                    .arg(qRound(got.width()))
                                    .arg(qRound(got.height())),
                       false;
        return true;
    }
    if (verb == QLatin1String("shot")) {
        const QString file = w.value(0);
        if (file.isEmpty()) return *error = QStringLiteral("shot takes a file"), false;
        if (!window->grabWindow().save(file))
            return *error = QStringLiteral("could not write %1").arg(file), false;
        return true;
    }
    if (verb == QLatin1String("picture")) {
        // picture TARGET: the shown item is drawn as a picture, not a black box: at least half of
        // the pixels where it stands in the window are lighter than black. A play sign or a button
        // over a black box covers far less than that.
        const QString target = w.join(QLatin1Char(' '));
        const QList<QQuickItem*> found = scene::find(window, target);
        if (found.isEmpty()) return *error = QStringLiteral("\"%1\" is not on the screen").arg(target), false;
        const QImage grab = window->grabWindow();
        const qreal ratio = grab.devicePixelRatio();
        const QRectF logical = scene::shownRect(found.first());
        const QRect area = QRect(qFloor(logical.x() * ratio), qFloor(logical.y() * ratio),
                                 qFloor(logical.width() * ratio), qFloor(logical.height() * ratio)) &
                           grab.rect();
        qint64 lit = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb px = grab.pixel(x, y);
                if (std::max({qRed(px), qGreen(px), qBlue(px)}) >= 24) ++lit;
            }
        const qint64 all = qint64(area.width()) * area.height();
        if (all > 0 && lit * 2 >= all) return true;
        *error = QStringLiteral("\"%1\" is a black box: %2% of its pixels are lit")
                     .arg(target)
                     .arg(all > 0 ? 100 * lit / all : 0);
        return false;
    }
    if (verb == QLatin1String("sandbox")) {
        // sandbox METHOD PATH [BODY]: a raw call to the sandbox's control interface; the body is the
        // rest of the line as written (JSON with quotes and spaces), and the reply is printed.
        static const QRegularExpression call(QStringLiteral("^sandbox\\s+(\\S+)\\s+(\\S+)\\s*(.*)$"));
        const QRegularExpressionMatch m = call.match(line);
        if (!m.hasMatch()) return *error = QStringLiteral("sandbox takes METHOD PATH [BODY]"), false;
        // The path may be written in full, as the control interface's own address: /_control/requests.
        QString path = m.captured(2);
        static const QRegularExpression prefix(QStringLiteral("^/?(_control/)?"));
        path.remove(prefix);
        QByteArray reply;
        if (!control(m.captured(1).toUtf8(), path, m.captured(3).toUtf8(), error, &reply)) return false;
        std::printf("%s\n", reply.constData());
        std::fflush(stdout);
        return true;
    }
    if (verb == QLatin1String("requested")) {
        // requested TEXT: some request in the sandbox's log contains the text.
        QByteArray log;
        if (!control("GET", QStringLiteral("requests"), {}, error, &log)) return false;
        const QByteArray text = w.join(QLatin1Char(' ')).toUtf8();
        if (log.contains(text)) return true;
        *error = QStringLiteral("no request contains \"%1\"").arg(QString::fromUtf8(text));
        return false;
    }
    if (verb == QLatin1String("requests")) {
        // requests N TEXT: exactly N requests in the sandbox's log have the text in their target.
        bool numeric = false;
        const int want = w.value(0).toInt(&numeric);
        const QString text = w.mid(1).join(QLatin1Char(' '));
        if (!numeric || text.isEmpty()) return *error = QStringLiteral("requests takes N TEXT"), false;
        QByteArray log;
        if (!control("GET", QStringLiteral("requests"), {}, error, &log)) return false;
        int count = 0;
        for (const QJsonValue request : QJsonDocument::fromJson(log)["requests"].toArray())
            if (request["target"].toString().contains(text)) ++count;
        if (count == want) return true;
        *error = QStringLiteral("%1 requests for \"%2\", not %3").arg(count).arg(text).arg(want);
        return false;
    }
    if (verb == QLatin1String("before")) {
        // before A B: the first request in the sandbox's log with A in its target came in before the
        // first with B.
        if (w.size() != 2) return *error = QStringLiteral("before takes A B"), false;
        QByteArray log;
        if (!control("GET", QStringLiteral("requests"), {}, error, &log)) return false;
        QList<driver::SeenRequest> seen;
        for (const QJsonValue request : QJsonDocument::fromJson(log)["requests"].toArray())
            seen.append({request["method"].toString(), request["target"].toString(),
                         qint64(request["ms"].toDouble())});
        *error = driver::orderFault(seen, w[0], w[1]);
        return error->isEmpty();
    }
    if (verb == QLatin1String("placed")) {
        // placed USER N [FIELD=VALUE ...]: the ledger holds N bets of USER placed during the journey,
        // each with those fields (a value runs on to the next FIELD=).
        QByteArray ledger;
        if (!control("GET", QStringLiteral("ledger"), {}, error, &ledger)) return false;
        const QString user = w.value(0);
        bool numeric = false;
        const int want = w.value(1).toInt(&numeric);
        if (user.isEmpty() || !numeric) return *error = QStringLiteral("placed takes USER N"), false;
        QList<std::pair<QString, QString>> fields;
        for (const QString& word : w.mid(2)) {
            const qsizetype eq = word.indexOf(QLatin1Char('='));
            if (eq > 0)
                fields.append({word.left(eq), word.mid(eq + 1)});
            else if (!fields.isEmpty())
                fields.last().second += QLatin1Char(' ') + word;
        }
        int count = 0, others = 0;
        for (const QJsonValue bet : QJsonDocument::fromJson(ledger)["ledger"]["bets"].toArray()) {
            if (bet["username"].toString() != user || m_seedBets.contains(bet["betId"].toString())) continue;
            bool match = true;
            for (const auto& [field, value] : fields) {
                const QJsonValue have = bet[field];
                const QString text = have.isBool()     ? QString::fromLatin1(have.toBool() ? "true" : "false")
                                     : have.isDouble() ? QString::number(have.toDouble())
                                                       : have.toString();
                match = match && text == value;
            }
            ++(match ? count : others);
        }
        if (count == want && others == 0) return true;
        *error = QStringLiteral("the ledger holds %1 matching and %2 other new bets of %3")
                     .arg(count)
                     .arg(others)
                     .arg(user);
        return false;
    }
    if (verb == QLatin1String("pref")) {
        // pref KEY VALUE: the stored plain preference holds VALUE.
        const QString key = w.value(0);
        const QString want = w.mid(1).join(QLatin1Char(' '));
        const QString have = m_app->context().services().prefs->getString(key);
        if (have == want) return true;
        *error = QStringLiteral("preference %1 is \"%2\", not \"%3\"").arg(key, have, want);
        return false;
    }
    if (verb == QLatin1String("settle")) return true;
    if (verb == QLatin1String("idle")) return idle(error);
    if (verb == QLatin1String("recover")) return recover(error);
    if (verb == QLatin1String("nosecrets")) return noSecrets(w, error);
    if (verb == QLatin1String("prefs-kept")) return preferencesKept(error);
    if (verb == QLatin1String("monkey")) {
        // monkey SEED STEPS [SECONDS]: random taps, turns, pauses and clock jumps, checked as it goes.
        bool seedOk = false, stepsOk = false;
        const quint32 seed = w.value(0).toUInt(&seedOk);
        const int steps = w.value(1).toInt(&stepsOk);
        const double seconds = w.size() > 2 ? w.value(2).toDouble() : 120;
        if (!seedOk || !stepsOk) return *error = QStringLiteral("monkey takes SEED STEPS [SECONDS]"), false;
        return monkey(seed, steps, seconds, error);
    }
    *error = QStringLiteral("unknown command %1").arg(verb);
    return false;
}

// After each line: a faulted run notes where its fault struck, the profile up to then and the bets
// placed after it; a recording run notes each new state of the profile.
bool Journey::noteLine(int line, const QStringList& lines, QString* error) {
    if (!m_options.recordFile.isEmpty()) {
        const ProfileState state = profileState();
        if (m_cleanStates.isEmpty() || !(m_cleanStates.last().second == state))
            m_cleanStates.append({line, state});
        return true;
    }
    if (m_options.faultBody.isEmpty()) return true;
    if (m_faultLine < 0) {
        bool fired = false;
        if (!faultFired(&fired, error)) return false;
        if (!fired) {
            m_beforeFault = profileState();
            return true;
        }
        // A request goes out as the app settles, which may be on the next line: the step that sent
        // it is the last line before that acts (a tap, a key, a turn, a start, a clock move).
        static const QRegularExpression looks(QStringLiteral(
            "^\\s*(now\\s+)?(see|gone|held|texts|requested|requests|before|placed|pref|shot|wait|idle|"
            "nosecrets|settle|#)(\\s|$)"));
        const auto acts = [&](int at) {
            return !lines[at].trimmed().isEmpty() && !looks.match(lines[at]).hasMatch();
        };
        m_faultLine = line;
        while (m_faultLine > 0 && !acts(m_faultLine))
            --m_faultLine;
        // Struck as the app started: the step is the journey's first.
        if (m_faultLine < 0 || !acts(m_faultLine))
            for (m_faultLine = 0; m_faultLine + 1 < lines.size() && !acts(m_faultLine);)
                ++m_faultLine;
        m_betsAfterFault = newBets(error);
        return m_betsAfterFault >= 0;
    }
    const int bets = newBets(error);
    if (bets < 0) return false;
    if (bets > m_betsAfterFault) m_betLine = line;
    m_betsAfterFault = bets;
    return true;
}

// No address is fetched again and again: more than a few times within a few seconds, by real time and by
// the world's clock alike, is a loop (a page that reloads itself, a list that fetches its pictures anew). A
// poll is spaced by its period on both clocks, and `advance` spaces requests on the world's. A player
// reading on into a clip it has opened (a range past its start: the index at the end, the frames after
// it, a loop) is one fetch of it; every opening asks from the start and counts.
bool Journey::noBursts(QString* error) {
    constexpr int kMost = 4;
    constexpr qint64 kWindowMs = 3000;
    constexpr qint64 kWindowSeconds = 3;
    QByteArray log;
    if (!control("GET", QStringLiteral("requests"), {}, error, &log)) return false;
    struct Seen {
        qint64 ms;
        qint64 world;
    };
    QHash<QString, QList<Seen>> byTarget;
    for (const QJsonValue request : QJsonDocument::fromJson(log)["requests"].toArray()) {
        const QString range = request["headers"]["Range"].toString();
        if (!range.isEmpty() && range != QLatin1String("bytes=0-")) continue;
        const QDateTime world = QDateTime::fromString(request["time"].toString(), Qt::ISODate);
        byTarget[request["method"].toString() + QLatin1Char(' ') + request["target"].toString()].append(
            {qint64(request["ms"].toDouble()), world.toSecsSinceEpoch()});
    }
    for (auto it = byTarget.cbegin(); it != byTarget.cend(); ++it) {
        const QList<Seen>& seen = it.value();
        for (qsizetype i = 0, j = 0; j < seen.size(); ++j) {
            while (seen[j].ms - seen[i].ms > kWindowMs || seen[j].world - seen[i].world > kWindowSeconds)
                ++i;
            if (j - i + 1 > kMost) {
                *error = QStringLiteral("%1 was fetched %2 times within %3 s")
                             .arg(it.key())
                             .arg(j - i + 1)
                             .arg(kWindowSeconds);
                return false;
            }
        }
    }
    return true;
}

int Journey::run(const QStringList& lines, const QString& name) {
    QString error;
    const bool faulted = !m_options.faultBody.isEmpty();
    if (faulted) {
        const QJsonObject fault = QJsonDocument::fromJson(m_options.faultBody).object();
        m_faultPath = fault[QStringLiteral("path")].toString();
        m_faultNth = std::max(1, fault[QStringLiteral("nth")].toInt(1));
        if (!m_options.cleanRecord.isEmpty() && !readCleanRecord(&error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error));
            return 1;
        }
    }
    if (!boot(&error) || !noteLine(-1, lines, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error));
        return 1;
    }
    // After a fault has stopped the journey, the user answers what the app shows and tries once
    // more from the step that sent the failed request. When what the user tapped was a Try again,
    // which repeats the request itself, that step may be done already: then the journey goes on
    // after it.
    bool triedAgain = false, retriedItself = false;
    int retryLine = -1;
    for (int i = 0; i <= lines.size(); ++i) {
        const int before = warnings().size();
        bool ok = true;
        if (i == lines.size()) {
            // The end: a faulted run checks the app came through; a recording run writes the log.
            if (faulted)
                ok = afterFault(&error);
            else if (!m_options.recordFile.isEmpty())
                ok = record(&error);
            if (ok && !faulted && m_options.useSandbox) ok = noBursts(&error);
        } else {
            if (qEnvironmentVariableIsSet("HOOFNOTE_TRACE"))
                std::fprintf(stderr, "> %s\n", qPrintable(lines[i]));
            error.clear();
            ok = execute(lines[i], &error);
            QString noted;
            if (!noteLine(i, lines, &noted) && ok) ok = false, error = noted;
            if (!ok && faulted && i == retryLine && retriedItself) {
                std::printf("%s:%d: tries again: Try again did this step (%s)\n", qPrintable(name), i + 1,
                            qPrintable(error));
                std::fflush(stdout);
                continue;
            }
            if (!ok && faulted) {
                // The fault may well stop the journey; what matters is the state it leaves.
                std::printf("%s:%d: stopped: %s\n", qPrintable(name), i + 1, qPrintable(error));
                if (!triedAgain && m_faultLine >= 0) {
                    triedAgain = true;
                    // Not back over a bet that a later step placed: that one the user saw through.
                    retryLine = std::min(i, std::max(m_faultLine, m_betLine + 1));
                    const QString answered = acknowledge();
                    static const QRegularExpression retrying(QStringLiteral("^(TryAgainBtn|RegErrorBtn)"));
                    retriedItself = answered.contains(retrying);
                    std::printf("%s:%d: tries again: %s, then line %d\n", qPrintable(name), i + 1,
                                answered.isEmpty() ? "nothing to answer"
                                                   : qPrintable(QStringLiteral("taps ") + answered),
                                retryLine + 1);
                    std::fflush(stdout);
                    i = retryLine - 1;
                    continue;
                }
                std::fflush(stdout);
                i = int(lines.size()) - 1;
                continue;
            }
            // A receipt is wrong whenever it shows, not only where the journey ends.
            if (ok && faulted) ok = noReceiptWithoutBet(&error);
        }
        QStringList all = warnings();
        if (faulted) {
            // A picture that fails to arrive is reported by the image element itself: "QML Image:",
            // or its class name (with a star when the element declares properties of its own).
            static const QRegularExpression picture(
                QStringLiteral("(QQuickImage\\*?|QML (Animated|Border)?Image): "));
            QStringList kept = all.mid(0, before);
            for (const QString& warning : all.mid(before))
                if (!warning.contains(picture)) kept << warning;
            all = kept;
        }
        if (ok && all.size() > before)
            error = QStringLiteral("QML warning: ") + all.mid(before).join(QLatin1String("; "));
        if (!ok || all.size() > before) {
            std::fprintf(stderr, "%s:%d: %s\n  %s\n", qPrintable(name), i + 1,
                         qPrintable(i < lines.size() ? lines[i].trimmed() : QStringLiteral("(checks)")),
                         qPrintable(error));
            if (m_app && m_app->window()) {
                std::fprintf(stderr, "  on screen: %s\n",
                             QJsonDocument(QJsonArray::fromStringList(scene::texts(m_app->window())))
                                 .toJson(QJsonDocument::Compact)
                                 .constData());
                if (!m_options.failureShot.isEmpty() &&
                    m_app->window()->grabWindow().save(m_options.failureShot))
                    std::fprintf(stderr, "  screenshot: %s\n", qPrintable(m_options.failureShot));
            }
            reportLastMoments();
            return 1;
        }
    }
    return 0;
}
