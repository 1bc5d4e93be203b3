// What must hold whatever the network does: nothing left busy or covered, a way back to the race
// list, no bet the user did not confirm or placed twice, no receipt without a bet, the preferences
// kept, and no secret in the log or in the clear in the profile.
#include "Journey.h"
#include "Scene.h"
#include "app/HoofnoteApp.h"
#include "core/AppContext.h"
#include "core/SingletonDataClass.h"
#include "core/UIController.h"
#include "platform/Activity.h"
#include "platform/Clock.h"
#include "platform/ClockDriver.h"
#include "platform/Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <cstdio>

namespace {

// Controls that take the user a step back towards the race list, most specific first.
// The bookmaker's two-button panel is left by its Cancel only (ZelkoTwoBtn1 is its action, which may
// place a bet).
const char* const kWayBack[] = {"MessagePanelOkBtn",
                                "MessagePanelCancelBtn",
                                "ZelkoErrorOKBtn",
                                "ZelkoTwoBtn0",
                                "TryAgainBtn",
                                "DialogBtn",
                                "LaterBtn",
                                "SplashSkipBtn",
                                "SplashCloseBtn",
                                "PushAcceptanceYESBtn",
                                "LaunchMessageCloseBtn",
                                "PickerDoneBtn",
                                "HfnFeedBckDoneBtn",
                                "BetReceiptClose",
                                "AddressSelecterClose",
                                "RegErrorBtn0",
                                "RegTwoBtn0",
                                "RegResponseBtn0",
                                "RegCompleteBtn0",
                                "RegBackBtn",
                                "ZelkoBackBtn",
                                "VexlorBackBtn",
                                "ComputeBackBtn",
                                "BckBtn",
                                "SettingsAnalyticsBackBtn",
                                "VideoCloseBtn",
                                "VexlorClosebtn",
                                "TopBarBackBtn",
                                "HfnMenuBtn",
                                "RaceTab0"};

// The request headers that carry the bookmaker's session.
const char* const kTokenHeaders[] = {"X-Token", "X-Token-Signature", "X-CustomerSessionToken",
                                     "X-CustomerSessionToken-Signature", "X-ApplicationSessionToken"};

QMap<QString, QString> readPreferences(const QString& profile) {
    QMap<QString, QString> out;
    QSettings file(QDir(profile).filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        out.insert(key, file.value(key).toString());
    return out;
}

} // namespace

void Journey::noteTyped(const QString& text) {
    QQuickItem* field = m_app->window()->activeFocusItem();
    if (field && field->inherits("QQuickTextInput") && field->property("echoMode").toInt() != 0 &&
        !text.isEmpty())
        m_secrets << text;
}

bool Journey::idle(QString* error) {
    // The rating model's panel holds the flag for as long as it is up; its back button clears it.
    const bool panelHolds = !scene::find(m_app->window(), QStringLiteral("ComputePanel")).isEmpty();
    if (m_app->context().data().EventTriggered && !panelHolds) {
        *error = QStringLiteral("the busy flag is still up");
        return false;
    }
    if (hn::UIController* covers = hn::UIController::GetInstace(); covers && covers->loadingShown()) {
        *error = QStringLiteral("the loading cover is still up (%1)").arg(covers->loadingCaption());
        return false;
    }
    QList<QQuickItem*> items;
    QList<QQuickItem*> stack{m_app->window()->contentItem()};
    while (!stack.isEmpty()) {
        QQuickItem* item = stack.takeLast();
        if (!item->isVisible()) continue;
        const QString name = item->objectName();
        if ((name.endsWith(QLatin1String("LoadingCover")) ||
             name == QLatin1String("LoadingAnimationPanel")) &&
            scene::isShown(item)) {
            *error = QStringLiteral("%1 is still shown").arg(item->objectName());
            return false;
        }
        stack += item->childItems();
    }
    return true;
}

bool Journey::recover(QString* error) {
    // Step back until the race list is up and nothing lies over it, then refresh it and see its races.
    for (int round = 0; round < 12; ++round) {
        if (!settle(error)) return false;
        QQuickWindow* window = m_app->window();
        const auto lists = scene::find(window, QStringLiteral("RaceListPanel"));
        QString ignored;
        if (!lists.isEmpty() && !scene::find(window, QStringLiteral("RefreshBtn")).isEmpty() &&
            tap(QStringLiteral("RefreshBtn"), 1, &ignored)) {
            if (!settle(error)) return false;
            QQuickItem* row = nullptr;
            if (findScrolling(QStringLiteral("RaceItemBtn"), 1, &row)) return true;
            continue;
        }
        // A dialog's buttons are numbered after their name: MessagePanelOkBtn0.
        QStringList shown;
        QList<QQuickItem*> stack{window->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem* item = stack.takeLast();
            if (!item->isVisible()) continue;
            stack += item->childItems();
            if (!item->objectName().isEmpty() && scene::isShown(item)) shown << item->objectName();
        }
        static const QRegularExpression numbered(QStringLiteral("^(\\D+)\\d*$"));
        QString tapped;
        // The shade behind an open list closes it when tapped beside the list, as a user does.
        for (QQuickItem* shade : scene::find(window, QStringLiteral("Dropback"))) {
            if (!tapped.isEmpty() || !scene::isShown(shade)) continue;
            const QRectF r = shade->mapRectToScene(QRectF(0, 0, shade->width(), shade->height())) &
                             QRectF(0, 0, window->width(), window->height());
            const QPointF point(r.left() + 4, r.bottom() - 4);
            QQuickItem* hit = r.isEmpty() ? nullptr : scene::inputAt(window, point);
            if (hit && scene::contains(shade, hit)) {
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
                tapped = QStringLiteral("Dropback");
            }
        }
        for (const char* way : kWayBack) {
            if (!tapped.isEmpty()) break;
            for (const QString& name : shown)
                if ((name == QLatin1String(way) || numbered.match(name).captured(1) == QLatin1String(way)) &&
                    tap(name, 1, &ignored)) {
                    tapped = name;
                    break;
                }
            if (!tapped.isEmpty()) break;
        }
        // With nothing to tap, the back key, or a turn where the screen asks for one.
        if (tapped.isEmpty() && round % 2 == 1) {
            m_app->turn();
            tapped = QStringLiteral("turn");
        } else if (tapped.isEmpty()) {
            QTest::keyClick(window, Qt::Key_Back);
        }
        if (qEnvironmentVariableIsSet("HOOFNOTE_VERBOSE"))
            std::fprintf(stderr, "recover: %s\n", tapped.isEmpty() ? "back key" : qPrintable(tapped));
    }
    *error = QStringLiteral("the user cannot get back to a race list with races");
    return false;
}

// The journey's own bets in the ledger; `keys` gets what tells two apart.
int Journey::newBets(QString* error, QStringList* keys) {
    QByteArray ledger;
    if (!control("GET", QStringLiteral("ledger"), {}, error, &ledger)) return -1;
    int count = 0;
    for (const QJsonValue bet : QJsonDocument::fromJson(ledger)["ledger"]["bets"].toArray()) {
        if (m_seedBets.contains(bet["betId"].toString())) continue;
        ++count;
        if (keys) {
            QStringList parts;
            for (const char* field : {"username", "event", "horse", "totalStake", "eachWay", "priceType"})
                parts << bet[QLatin1String(field)].toVariant().toString();
            *keys << parts.join(QLatin1Char('|'));
        }
    }
    return count;
}

bool Journey::ledgerSound(QString* error) {
    QStringList keys;
    const int count = newBets(error, &keys);
    if (count < 0) return false;
    if (count > m_options.allowedBets) {
        *error = QStringLiteral("the ledger holds %1 new bets; the user confirmed %2")
                     .arg(count)
                     .arg(m_options.allowedBets);
        return false;
    }
    if (keys.removeDuplicates() > 0) {
        *error = QStringLiteral("the ledger holds one bet twice: %1").arg(keys.join(QLatin1String("; ")));
        return false;
    }
    return true;
}

bool Journey::noReceiptWithoutBet(QString* error) {
    if (scene::texts(m_app->window()).filter(QStringLiteral("BET RECEIPT")).isEmpty()) return true;
    const int count = newBets(error);
    if (count < 0) return false;
    if (count > 0) return true;
    *error = QStringLiteral("a receipt is shown but the ledger holds no new bet");
    return false;
}

bool Journey::noSecrets(const QStringList& extra, QString* error) {
    QStringList secrets = m_secrets + extra;
    QByteArray log;
    if (m_options.useSandbox && !control("GET", QStringLiteral("requests"), {}, error, &log)) return false;
    for (const QJsonValue request : QJsonDocument::fromJson(log)["requests"].toArray())
        for (const char* header : kTokenHeaders) {
            const QString value = request["headers"][QLatin1String(header)].toString();
            if (value.size() >= 4) secrets << value;
        }
    secrets.removeDuplicates();
    if (qEnvironmentVariableIsSet("HOOFNOTE_VERBOSE"))
        std::printf("nosecrets: %lld secrets, %lld typed\n", qlonglong(secrets.size()),
                    qlonglong(m_secrets.size()));
    const QString lines = hn::Log::recent().join(QLatin1Char('\n'));
    for (const QString& secret : secrets)
        if (lines.contains(secret)) {
            *error = QStringLiteral("the log holds a secret (%1 characters)").arg(secret.size());
            return false;
        }
    QDirIterator files(m_options.app.profileDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        for (const QString& secret : secrets)
            if (bytes.contains(secret.toUtf8()) || bytes.contains(QUrl::toPercentEncoding(secret))) {
                *error = QStringLiteral("%1 holds a secret in the clear").arg(QFileInfo(path).fileName());
                return false;
            }
    }
    return true;
}

bool Journey::preferencesKept(QString* error) {
    // What was saved comes back on the next start, and that start still reaches the race list.
    m_app.reset();
    const QMap<QString, QString> saved = readPreferences(m_options.app.profileDir);
    if (!boot(error) || !execute(QStringLiteral("start"), error)) return false;
    if (!settle(error)) return false;
    const QMap<QString, QString> now = readPreferences(m_options.app.profileDir);
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        // Counters move with every start.
        const bool counter = it.key().endsWith(QLatin1String("Count"));
        if (!now.contains(it.key()) || (!counter && now.value(it.key()) != it.value())) {
            *error = QStringLiteral("preference %1 was \"%2\" and is \"%3\" after a restart")
                         .arg(it.key(), it.value(), now.value(it.key()));
            return false;
        }
    }
    return true;
}

bool Journey::afterFault(QString* error) {
    if (!control("DELETE", QStringLiteral("fault"), {}, error)) return false;
    if (!noReceiptWithoutBet(error)) return false;
    if (!settle(error)) return false;
    if (!idle(error) || !ledgerSound(error)) return false;
    if (!recover(error) || !idle(error)) return false;
    if (!preferencesKept(error)) return false;
    return ledgerSound(error);
}

bool Journey::record(QString* error) {
    if (!noSecrets({}, error)) return false;
    QByteArray log;
    if (!control("GET", QStringLiteral("requests"), {}, error, &log)) return false;
    QJsonArray requests;
    for (const QJsonValue request : QJsonDocument::fromJson(log)["requests"].toArray())
        requests.append(QJsonObject{{QStringLiteral("method"), request["method"]},
                                    {QStringLiteral("path"), request["path"]}});
    const int bets = newBets(error);
    if (bets < 0) return false;
    QFile file(m_options.recordFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write %1").arg(m_options.recordFile);
        return false;
    }
    file.write(
        QJsonDocument(QJsonObject{{QStringLiteral("requests"), requests}, {QStringLiteral("bets"), bets}})
            .toJson(QJsonDocument::Compact));
    return true;
}

bool Journey::monkey(quint32 seed, int steps, double seconds, QString* error) {
    QRandomGenerator random(seed);
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < steps && timer.elapsed() < seconds * 1000; ++step) {
        if (!settle(error)) return *error = QStringLiteral("step %1: %2").arg(step).arg(*error), false;
        if (!idle(error) || !noReceiptWithoutBet(error))
            return *error = QStringLiteral("step %1: %2").arg(step).arg(*error), false;
        QQuickWindow* window = m_app->window();
        const int roll = random.bounded(100);
        QString what;
        if (roll < 78) {
            // A tap on a control that is drawn and not covered.
            QList<QQuickItem*> all, controls;
            QList<QQuickItem*> stack{window->contentItem()};
            while (!stack.isEmpty()) {
                QQuickItem* item = stack.takeLast();
                if (!item->isVisible() || !item->isEnabled()) continue;
                stack += item->childItems();
                if (item->objectName().isEmpty() || !scene::isShown(item)) continue;
                const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) &
                                    QRectF(0, 0, window->width(), window->height());
                QQuickItem* hit = scene::inputAt(window, rect.center());
                if (hit && (scene::contains(item, hit) || scene::contains(hit, item))) controls << item;
            }
            if (controls.isEmpty()) continue;
            std::sort(controls.begin(), controls.end(),
                      [](QQuickItem* a, QQuickItem* b) { return a->objectName() < b->objectName(); });
            QQuickItem* item = controls[int(random.bounded(quint32(controls.size())))];
            what = QStringLiteral("tap ") + item->objectName();
            const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) &
                                QRectF(0, 0, window->width(), window->height());
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, rect.center().toPoint());
        } else if (roll < 86) {
            what = QStringLiteral("turn");
            m_app->turn();
        } else if (roll < 92) {
            const int jump = 5 + int(random.bounded(120));
            what = QStringLiteral("advance %1").arg(jump);
            if (!control("POST", QStringLiteral("clock"),
                         QByteArray("{\"advance\":") + QByteArray::number(jump) + "}", error))
                return false;
            m_app->clockDriver().jump(jump);
        } else if (roll < 96) {
            what = QStringLiteral("pause and resume");
            m_app->pause();
            pump(50);
            m_app->resume();
        } else {
            what = QStringLiteral("back key");
            QTest::keyClick(window, Qt::Key_Back);
        }
        if (qEnvironmentVariableIsSet("HOOFNOTE_VERBOSE"))
            std::fprintf(stderr, "monkey %d: %s\n", step, qPrintable(what));
        pump(20);
    }
    if (!settle(error) || !idle(error) || !ledgerSound(error)) return false;
    return recover(error) && idle(error);
}
