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
#include "platform/SecureStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSysInfo>
#include <QTest>
#include <cstdio>
#include <limits>
#include <optional>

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

// A text as a stream of UTF-16 units in one byte order; the encrypted store keeps its values so.
QByteArray utf16(const QString& text, QSysInfo::Endian order) {
    // No byte order mark is written, so the result can be sought anywhere inside a file. "A"
    // (U+0041) gives the bytes 00 41 in big-endian order and 41 00 in little-endian order.
    QByteArray out;
    for (const QChar unit : text) {
        const char high = char(unit.unicode() >> 8), low = char(unit.unicode() & 0xff);
        out.append(order == QSysInfo::BigEndian ? high : low)
            .append(order == QSysInfo::BigEndian ? low : high);
    }
    return out;
}

// Keys that change by themselves: counters move with every start.
bool movesByItself(const QString& key) {
    // The test is a case-sensitive match on the end of the key, so a key such as "StartCount" is a
    // counter while "CountShown" is compared like any other.
    return key.endsWith(QLatin1String("Count"));
}

// Writes one half of a ProfileState for record(); fromJson() reads it back into an equal map.
QJsonObject toJson(const QMap<QString, QString>& values) {
    QJsonObject out;
    for (auto it = values.begin(); it != values.end(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

// A missing or non-object value gives an empty map, because toObject() then returns an empty
// object.
QMap<QString, QString> fromJson(const QJsonValue& value) {
    QMap<QString, QString> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}

// Preferences as the running app holds them: every QSettings on one file in a process shares its
// unsaved changes.
QMap<QString, QString> readPreferences(const QString& profile) {
    // allKeys() also returns the keys inside groups, as group/key, so the map covers the whole
    // file. Values are compared as text from here on.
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

// Makes one pass without waiting and reports the first thing found: the busy flag, then the
// controller's loading cover, then any cover drawn in the scene. idle() repeats it where waiting
// makes sense.
bool Journey::nothingHeld(QString* error) {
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
    // The scene is walked with an explicit stack. An invisible item is dropped together with its
    // subtree, since in Qt Quick its children cannot be visible either.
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

// Polls nothingHeld() every 50 ms. Go by the result and not by the text: after a wait that ends
// well, `error` may still hold the message of an earlier pass.
bool Journey::idle(QString* error) {
    // What the app takes down by itself (a picture splash that stays up for its seconds) is waited
    // for, while a timed step that may end it is pending.
    QElapsedTimer timer;
    timer.start();
    while (!nothingHeld(error)) {
        // A negative due time means that no timed step is pending, so waiting would change nothing
        // and the check fails at once. Otherwise settleLimit, in seconds, bounds the wait.
        if (m_app->clock().nextOneShotDueIn() < 0 || timer.elapsed() > m_options.settleLimit * 1000)
            return false;
        pump(50);
    }
    return true;
}

// Each of the 12 rounds either refreshes the race list and looks for a race, or takes one single
// step back. Success needs a race row found after a refresh, not just the list panel on screen.
bool Journey::recover(QString* error) {
    // Step back until the race list is up and nothing lies over it, then refresh it and see its races.
    for (int round = 0; round < 12; ++round) {
        if (!settle(error)) return false;
        QQuickWindow* window = m_app->window();
        const auto lists = scene::find(window, QStringLiteral("RaceListPanel"));
        QString ignored;
        // The tap on the refresh button doubles as the test that nothing covers the list: if it
        // fails, the round goes on to look for a way back.
        if (!lists.isEmpty() && !scene::find(window, QStringLiteral("RefreshBtn")).isEmpty() &&
            tap(QStringLiteral("RefreshBtn"), 1, &ignored)) {
            if (!settle(error)) return false;
            QQuickItem* row = nullptr;
            // A refreshed list without a race row uses up this round, and the next one starts by
            // settling again.
            if (findScrolling(QStringLiteral("RaceItemBtn"), 1, &row)) return true;
            continue;
        }
        // A dialog's buttons are numbered after their name: MessagePanelOkBtn0.
        QStringList shown;
        // Names are gathered before anything is tapped and kept as strings, so no item pointer is
        // held while a tap changes the scene.
        QList<QQuickItem*> stack{window->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem* item = stack.takeLast();
            if (!item->isVisible()) continue;
            stack += item->childItems();
            if (!item->objectName().isEmpty() && scene::isShown(item)) shown << item->objectName();
        }
        // Splits off trailing digits: "MessagePanelOkBtn0" captures "MessagePanelOkBtn". Entries
        // of kWayBack that end in a digit match by their full name instead. So "ZelkoTwoBtn1"
        // matches neither way, as its capture "ZelkoTwoBtn" is not in the table, and the
        // bookmaker's action button is left alone.
        static const QRegularExpression numbered(QStringLiteral("^(\\D+)\\d*$"));
        QString tapped;
        // The shade behind an open list closes it when tapped beside the list, as a user does.
        for (QQuickItem* shade : scene::find(window, QStringLiteral("Dropback"))) {
            if (!tapped.isEmpty() || !scene::isShown(shade)) continue;
            // The shade is clipped to the window, so that the point tapped is on screen even if
            // the shade reaches beyond it.
            const QRectF r = shade->mapRectToScene(QRectF(0, 0, shade->width(), shade->height())) &
                             QRectF(0, 0, window->width(), window->height());
            // The point lies 4 units in from the bottom left corner: a shade filling a 400 by 800
            // window is tapped at (4, 796).
            const QPointF point(r.left() + 4, r.bottom() - 4);
            QQuickItem* hit = r.isEmpty() ? nullptr : scene::inputAt(window, point);
            // The click is sent only if the item that would receive it belongs to the shade.
            // Otherwise it would land on whatever lies over that corner, such as the open list
            // itself.
            if (hit && scene::contains(shade, hit)) {
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point.toPoint());
                tapped = QStringLiteral("Dropback");
            }
        }
        // The order of kWayBack decides which control is tried first, not the order on screen. A
        // tap that fails moves on to the next candidate.
        for (const char* way : kWayBack) {
            // One tap ends the search for this round, because the names in `shown` describe the
            // screen before it.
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
            // With nothing to tap, even rounds press the back key and odd rounds turn the device,
            // so a screen that ignores one gets the other in the next round.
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
    // Returns -1 when the ledger cannot be fetched, so callers must test for a negative count
    // before they compare it.
    QByteArray ledger;
    if (!control("GET", QStringLiteral("ledger"), {}, error, &ledger)) return -1;
    int count = 0;
    for (const QJsonValue bet : QJsonDocument::fromJson(ledger)["ledger"]["bets"].toArray()) {
        // Bets listed in m_seedBets are not the journey's own and do not count.
        if (m_seedBets.contains(bet["betId"].toString())) continue;
        ++count;
        if (keys) {
            // The bet's id is left out of the key on purpose of comparison: two entries that agree
            // in these six fields give equal keys even if their ids differ.
            QStringList parts;
            for (const char* field : {"username", "event", "horse", "totalStake", "eachWay", "priceType"})
                parts << bet[QLatin1String(field)].toVariant().toString();
            *keys << parts.join(QLatin1Char('|'));
        }
    }
    return count;
}

// Both rules hold independently: with two bets allowed, two different ones pass, but two with
// equal keys fail.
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
    // removeDuplicates() returns how many entries it took out, so the keys A, A, B give 1 and
    // fail. The message then lists each remaining key once.
    if (keys.removeDuplicates() > 0) {
        *error = QStringLiteral("the ledger holds one bet twice: %1").arg(keys.join(QLatin1String("; ")));
        return false;
    }
    return true;
}

// The ledger is asked only when a receipt's heading is on screen. The heading is matched as a
// case-sensitive part of any shown text.
bool Journey::noReceiptWithoutBet(QString* error) {
    if (scene::texts(m_app->window()).filter(QStringLiteral("BET RECEIPT")).isEmpty()) return true;
    const int count = newBets(error);
    if (count < 0) return false;
    if (count > 0) return true;
    *error = QStringLiteral("a receipt is shown but the ledger holds no new bet");
    return false;
}

// Collects the secrets first: what was typed into hidden fields, the caller's extras and the
// session tokens seen in the sandbox's request log. It then searches the app's log and the
// profile's files for each of them. Entries in `extra` must not be empty, as an empty string is
// found in any text.
bool Journey::noSecrets(const QStringList& extra, QString* error) {
    QStringList secrets = m_secrets + extra;
    QByteArray log;
    // Without the sandbox there is no request log to ask for. `log` then stays empty, parses to no
    // requests and adds no tokens.
    if (m_options.useSandbox && !control("GET", QStringLiteral("requests"), {}, error, &log)) return false;
    for (const QJsonValue request : QJsonDocument::fromJson(log)["requests"].toArray())
        for (const char* header : kTokenHeaders) {
            // An absent header reads as an empty string, which would match everything. The minimum
            // of 4 characters drops it, along with values so short that they could turn up by
            // chance.
            const QString value = request["headers"][QLatin1String(header)].toString();
            if (value.size() >= 4) secrets << value;
        }
    secrets.removeDuplicates();
    if (qEnvironmentVariableIsSet("HOOFNOTE_VERBOSE"))
        std::printf("nosecrets: %lld secrets, %lld typed\n", qlonglong(secrets.size()),
                    qlonglong(m_secrets.size()));
    const QString lines = hn::Log::recent().join(QLatin1Char('\n'));
    // The message gives only the secret's length, so that reporting the leak does not repeat it.
    for (const QString& secret : secrets)
        if (lines.contains(secret)) {
            *error = QStringLiteral("the log holds a secret (%1 characters)").arg(secret.size());
            return false;
        }
    // Hidden files and subfolders are included, so the search covers what any part of the app put
    // below the profile folder.
    QDirIterator files(m_options.app.profileDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = file.readAll();
        // Each secret is sought in four forms: UTF-8, percent-encoded, and UTF-16 in either byte
        // order. Percent-encoding matters for values with special characters, where "a b" is
        // stored as "a%20b" and a plain search would miss it.
        for (const QString& secret : secrets)
            if (bytes.contains(secret.toUtf8()) || bytes.contains(QUrl::toPercentEncoding(secret)) ||
                bytes.contains(utf16(secret, QSysInfo::LittleEndian)) ||
                bytes.contains(utf16(secret, QSysInfo::BigEndian))) {
                *error = QStringLiteral("%1 holds a secret in the clear").arg(QFileInfo(path).fileName());
                return false;
            }
    }
    return true;
}

// Ends the running app and boots again on the same profile, so pointers to the old window or its
// items must not be kept across this call.
bool Journey::preferencesKept(QString* error) {
    // What was saved comes back on the next start, and that start still reaches the race list.
    m_app.reset();
    // This is read after the app has gone, so that anything it saves while closing counts as
    // saved.
    const QMap<QString, QString> saved = readPreferences(m_options.app.profileDir);
    if (!boot(error) || !execute(QStringLiteral("start"), error)) return false;
    if (!settle(error)) return false;
    const QMap<QString, QString> now = readPreferences(m_options.app.profileDir);
    // The comparison runs one way: each saved key must still be there, while keys added by the new
    // start are accepted. A counter may go from 3 to 4 but may not vanish.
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

// Takes a snapshot for stateKept() to compare. With no app or no store, the store part stays empty
// and only the preferences are filled.
Journey::ProfileState Journey::profileState() const {
    ProfileState state;
    state.prefs = readPreferences(m_options.app.profileDir);
    // Counters are removed here, so that snapshots taken after a different number of starts can
    // still be equal.
    state.prefs.removeIf([](const auto& entry) { return movesByItself(entry.key()); });
    // Values are compared by a hash, so that the record of a run holds no password.
    if (const hn::SecureStore* store = m_app ? m_app->context().services().store : nullptr)
        for (const QString& key : store->keys())
            state.store.insert(key, QString::fromLatin1(QCryptographicHash::hash(store->get(key).toUtf8(),
                                                                                 QCryptographicHash::Sha256)
                                                            .toHex()
                                                            .left(16)));
    return state;
}

// The fault counts as fired once the sandbox has logged at least m_faultNth requests for its path.
// With 2, one logged request gives false and two give true. `fired` is written only when the log
// could be fetched.
bool Journey::faultFired(bool* fired, QString* error) {
    QByteArray log;
    // The path is encoded so that a "?" or "&" within it stays part of the value and does not
    // split the query.
    const QString path =
        QStringLiteral("requests?path=") + QString::fromLatin1(QUrl::toPercentEncoding(m_faultPath));
    if (!control("GET", path, {}, error, &log)) return false;
    *fired = QJsonDocument::fromJson(log)["requests"].toArray().size() >= m_faultNth;
    return true;
}

// Answers at most one dialog and returns the name of the button tapped, or an empty string if none
// was shown or none could be tapped. A failure to settle is ignored here, because the caller
// learns only which button was used.
QString Journey::acknowledge() {
    // A finger still held lifts to answer. Whatever the app raised over the failed step is up and
    // still by now.
    lift();
    QString ignored;
    settle(&ignored);
    // Only buttons that answer an error or a message are listed, unlike the wider table recover()
    // uses. Trailing digits are optional, so "RegErrorBtn" and "RegErrorBtn0" both match.
    static const QRegularExpression answers(
        QStringLiteral("^(TryAgainBtn|MessagePanelOkBtn|ZelkoErrorOKBtn|RegErrorBtn|RegResponseBtn)\\d*$"));
    QList<QQuickItem*> stack{m_app->window()->contentItem()};
    QStringList shown;
    while (!stack.isEmpty()) {
        QQuickItem* item = stack.takeLast();
        if (!item->isVisible()) continue;
        stack += item->childItems();
        if (answers.match(item->objectName()).hasMatch() && scene::isShown(item)) shown << item->objectName();
    }
    // The names are tried in turn until one tap succeeds, then the screen settles before the name
    // is returned.
    for (const QString& name : shown)
        if (tap(name, 1, &ignored)) {
            settle(&ignored);
            return name;
        }
    return {};
}

// Loads the "states" that record() wrote in a run without a fault, for stateKept() to compare
// against. States are appended and the list is not cleared, so call it once per journey.
bool Journey::readCleanRecord(QString* error) {
    QFile file(m_options.cleanRecord);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(m_options.cleanRecord);
        return false;
    }
    for (const QJsonValue state : QJsonDocument::fromJson(file.readAll())["states"].toArray())
        m_cleanStates.append({state["line"].toInt(), {fromJson(state["prefs"]), fromJson(state["store"])}});
    return true;
}

// A key passes if its present value, or its absence, equals that in the snapshot before the fault
// or in one of the allowed clean states. `when` only completes the message. Without a clean record
// there is nothing to compare with and the check passes.
bool Journey::stateKept(const QString& when, QString* error) {
    // The clean run with no fault shows what the journey's own steps write from the faulted line
    // on; anything else a fault wrote, or lost.
    if (m_options.cleanRecord.isEmpty()) return true;
    const ProfileState now = profileState();
    // The list holds pointers into m_beforeFault and m_cleanStates, so neither may change while it
    // is in use.
    QList<const ProfileState*> allowed{&m_beforeFault};
    // A negative fault line becomes the largest int, so no clean state counts as later and only
    // the last one is allowed.
    const int faultLine = m_faultLine < 0 ? std::numeric_limits<int>::max() : m_faultLine;
    for (qsizetype i = 0; i < m_cleanStates.size(); ++i) {
        const bool lastBefore = i + 1 == m_cleanStates.size() || m_cleanStates[i + 1].first >= faultLine;
        if (m_cleanStates[i].first >= faultLine || lastBefore) allowed << &m_cleanStates[i].second;
    }
    // The member pointer lets the same code check the preferences and the store. `show` is false
    // for the store, which keeps its values, even hashed, out of the message.
    const auto check = [&](QMap<QString, QString> ProfileState::*part, const QString& what, bool show) {
        // Taking the keys of both snapshots finds added keys as well as lost ones.
        QStringList keys = (now.*part).keys() + (m_beforeFault.*part).keys();
        keys.removeDuplicates();
        for (const QString& key : keys) {
            // An absent key becomes nullopt and not an empty string, so losing a key differs from
            // having it emptied.
            const std::optional<QString> have =
                (now.*part).contains(key) ? std::optional((now.*part).value(key)) : std::nullopt;
            bool fine = false;
            // Each key is judged alone, so two keys may match different allowed states. This
            // accepts a profile where the fault let one of the journey's writes through and held
            // back another.
            for (const ProfileState* state : allowed)
                fine = fine || ((state->*part).contains(key) ? std::optional((state->*part).value(key))
                                                             : std::nullopt) == have;
            if (fine) continue;
            const QString before = (m_beforeFault.*part).value(key, QStringLiteral("(none)"));
            *error = show ? QStringLiteral("%1 %2 was \"%3\" before the fault and is \"%4\" %5")
                                .arg(what, key, before, have.value_or(QStringLiteral("(none)")), when)
                          : QStringLiteral("%1 %2 %3 %4, as the run without the fault never has it")
                                .arg(what, key, have ? QStringLiteral("changed") : QStringLiteral("was lost"),
                                     when);
            return false;
        }
        return true;
    };
    // The store is checked only if the preferences pass, so `error` describes one failure.
    return check(&ProfileState::prefs, QStringLiteral("preference"), true) &&
           check(&ProfileState::store, QStringLiteral("the encrypted store's"), false);
}

// Runs the checks in an order that matters, from the screen as the fault left it to a fresh start,
// and stops at the first failure.
bool Journey::afterFault(QString* error) {
    // The fault is removed first, so that getting back to the race list and restarting are tried
    // against a sandbox that answers normally.
    if (!control("DELETE", QStringLiteral("fault"), {}, error)) return false;
    if (!noReceiptWithoutBet(error)) return false;
    if (!settle(error)) return false;
    if (!idle(error) || !ledgerSound(error)) return false;
    // This comes before recover(), whose taps and refreshes could themselves change what is
    // stored.
    if (!stateKept(QStringLiteral("after it"), error)) return false;
    if (!recover(error) || !idle(error)) return false;
    // This restarts the app, so it has to follow the checks on the running one. The second
    // stateKept() then sees what survived the restart.
    if (!preferencesKept(error)) return false;
    if (!stateKept(QStringLiteral("after a restart"), error)) return false;
    // The ledger is checked again because recovery and the restart came after the first look. The
    // search for secrets comes last, to take in files written by those steps too.
    return ledgerSound(error) && noSecrets({}, error);
}

// Writes the file that readCleanRecord() loads, so the names "states", "line", "prefs" and "store"
// must agree in both.
bool Journey::record(QString* error) {
    // A run that leaks a secret fails before any record of it is written.
    if (!noSecrets({}, error)) return false;
    QByteArray log;
    if (!control("GET", QStringLiteral("requests"), {}, error, &log)) return false;
    QJsonArray requests;
    // Only the method and path of each request are copied, which keeps the session tokens in its
    // headers out of the record.
    for (const QJsonValue request : QJsonDocument::fromJson(log)["requests"].toArray())
        requests.append(QJsonObject{{QStringLiteral("method"), request["method"]},
                                    {QStringLiteral("path"), request["path"]}});
    const int bets = newBets(error);
    if (bets < 0) return false;
    QJsonArray states;
    // The preferences are written as plain text, but the store's values are the shortened hashes
    // from profileState().
    for (const auto& [line, state] : m_cleanStates)
        states.append(QJsonObject{{QStringLiteral("line"), line},
                                  {QStringLiteral("prefs"), toJson(state.prefs)},
                                  {QStringLiteral("store"), toJson(state.store)}});
    QFile file(m_options.recordFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write %1").arg(m_options.recordFile);
        return false;
    }
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("requests"), requests},
                                         {QStringLiteral("bets"), bets},
                                         {QStringLiteral("states"), states}})
                   .toJson(QJsonDocument::Compact));
    return true;
}

// Ends after `steps` actions or `seconds`, whichever comes first. The seed fixes the sequence of
// random numbers, so a failing run can be repeated as long as the screens offer the same controls.
bool Journey::monkey(quint32 seed, int steps, double seconds, QString* error) {
    QRandomGenerator random(seed);
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < steps && timer.elapsed() < seconds * 1000; ++step) {
        // The comma expression prefixes the message with the step's number and then returns false.
        if (!settle(error)) return *error = QStringLiteral("step %1: %2").arg(step).arg(*error), false;
        if (!idle(error) || !noReceiptWithoutBet(error))
            return *error = QStringLiteral("step %1: %2").arg(step).arg(*error), false;
        QQuickWindow* window = m_app->window();
        // The roll is 0 to 99 and the limits below share it out: 78 in 100 are taps, 8 turns, 6
        // clock jumps, 4 pauses and 4 back keys.
        const int roll = random.bounded(100);
        QString what;
        if (roll < 78) {
            // A tap on a control that is drawn and not covered.
            QList<QQuickItem*> all, controls;
            QList<QQuickItem*> stack{window->contentItem()};
            while (!stack.isEmpty()) {
                QQuickItem* item = stack.takeLast();
                // A disabled item is skipped with its children, since disabling a parent in Qt
                // Quick disables them too.
                if (!item->isVisible() || !item->isEnabled()) continue;
                stack += item->childItems();
                if (item->objectName().isEmpty() || !scene::isShown(item)) continue;
                // Clipping to the window moves the centre onto the part that can be seen, so a
                // half-scrolled row is tapped where it shows.
                const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) &
                                    QRectF(0, 0, window->width(), window->height());
                QQuickItem* hit = scene::inputAt(window, rect.center());
                // The item receiving input may lie inside the named one, as a touch area in a
                // button does, or around it, as when a named label sits in a larger touch area. An
                // unrelated item means that the control is covered.
                if (hit && (scene::contains(item, hit) || scene::contains(hit, item))) controls << item;
            }
            if (controls.isEmpty()) continue;
            // Sorting by name ties the pick to the seed and not to the order in which the tree was
            // walked.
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
            // bounded(120) gives 0 to 119, so the jump is 5 to 124.
            const int jump = 5 + int(random.bounded(120));
            what = QStringLiteral("advance %1").arg(jump);
            // The sandbox's clock is moved first and the app's by the same amount after it, so
            // that the two still agree. If the sandbox refuses, the app's clock is left alone.
            if (!control("POST", QStringLiteral("clock"),
                         QByteArray("{\"advance\":") + QByteArray::number(jump) + "}", error))
                return false;
            m_app->clockDriver().jump(jump);
        } else if (roll < 96) {
            what = QStringLiteral("pause and resume");
            m_app->pause();
            // Events run for 50 ms while the app is paused, so that work started by the pause can
            // proceed before the resume.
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
    // The last action has had no check of its own yet, as each step checks only what came before
    // it. The ledger is looked at here, once for the whole run.
    if (!settle(error) || !idle(error) || !ledgerSound(error)) return false;
    // However the random steps ended, the race list must still be reachable and nothing may be
    // left busy after it.
    return recover(error) && idle(error);
}
