// Against the local sandbox's bookmaker: sign in, price and place one bet, and read its ledger.
#include "bookmaker/BookmakerClient.h"
#include "core/SingletonDataClass.h"
#include "platform/QtHttpClient.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hn;
using namespace hn::bookmaker;

namespace {

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "bookmaker_sandbox";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

bool waitFor(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        app().processEvents(QEventLoop::AllEvents, 20);
    return done();
}

HttpResult fetch(HttpClient& http, const QByteArray& url) {
    std::optional<HttpResult> out;
    auto call = http.start(HttpRequest::get(url), [&](HttpResult r) { out = std::move(r); });
    waitFor([&] { return out.has_value(); });
    return out.value_or(HttpResult{});
}

// The punter's bets in the sandbox's ledger, oldest first.
QJsonArray punterBets(HttpClient& http, const QString& root) {
    const QJsonObject ledger =
        QJsonDocument::fromJson(fetch(http, (root + "_control/ledger").toUtf8()).body())["ledger"].toObject();
    QJsonArray mine;
    for (const QJsonValue& placed : ledger["bets"].toArray())
        if (placed["username"].toString() == "punter") mine.append(placed);
    return mine;
}

} // namespace

TEST(BookmakerSandbox, SignsInAndPlacesOneBetOfTheRightStakeAndType) {
    app();
    QTemporaryDir dir;
    const QString settingsFile = dir.filePath("settings.json");
    QProcess sandbox;
    sandbox.start(QStringLiteral(HOOFNOTE_SANDBOX),
                  {"--port", "0", "--now", "2026-12-28T10:00:00", "--quiet", "--settings", settingsFile});
    ASSERT_TRUE(sandbox.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return sandbox.canReadLine(); }));
    const QString ready = QString::fromUtf8(sandbox.readLine()).trimmed();
    ASSERT_TRUE(ready.startsWith("ready ")) << ready.toStdString();
    const QString root = ready.mid(6);

    QtHttpClient http;
    // The client talks to the sandbox as it would to a deployment: through the settings file the
    // sandbox wrote, which names what the app's own sandbox settings name.
    QString error;
    const std::optional<Settings> loaded = Settings::load(settingsFile, &error);
    ASSERT_TRUE(loaded) << error.toStdString();
    const Settings& settings = *loaded;
    const Settings expected = Settings::defaults(root);
    QFile written(settingsFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    for (const QString& key : QJsonDocument::fromJson(written.readAll()).object().keys()) {
        EXPECT_EQ(settings.text(key), expected.text(key)) << key.toStdString();
        EXPECT_EQ(settings.list(key), expected.list(key)) << key.toStdString();
    }
    SingletonDataClass data(settings, QDateTime::currentDateTime());
    BookmakerClient client(data, http, nullptr, {{}, root + "echo/", {}});

    QSignalSpy signedIn(&client, &BookmakerClient::signedIn);
    client.signIn(SignInKind::Manual, "punter", "Gallop&Go1");
    ASSERT_TRUE(waitFor([&] { return signedIn.size() == 1; }));
    ASSERT_FALSE(data.Token().isNull());

    const QByteArray races = fetch(http, (root + "data/version/4/quorvel/races/lists/0").toUtf8()).body();
    // The day's last race is still to run.
    QString outcomeId;
    auto matches = QRegularExpression(QStringLiteral("\"bm_outcome_id\"\\s*:\\s*\"(\\d+)\""))
                       .globalMatch(QString::fromUtf8(races));
    while (matches.hasNext())
        outcomeId = matches.next().captured(1);
    ASSERT_FALSE(outcomeId.isEmpty());

    BetSelection bet;
    bet.horse = "the tipped horse";
    bet.outcomeId = outcomeId;
    bet.odds = "SP";
    bet.stake = "2.50";
    bet.startingPrice = true;
    QSignalSpy pricing(&client, &BookmakerClient::pricingChanged);
    QSignalSpy refused(&client, &BookmakerClient::messageRequested);
    client.priceBet(bet);
    ASSERT_TRUE(waitFor([&] { return pricing.size() + refused.size() == 1; }));
    ASSERT_EQ(pricing.size(), 1) << refused.value(0).value(0).toString().toStdString() << " / "
                                 << refused.value(0).value(1).toString().toStdString();

    const QJsonArray before = punterBets(http, root);
    QString placedId;
    QSignalSpy receipt(&client, &BookmakerClient::receiptReady);
    QObject::connect(&client, &BookmakerClient::receiptReady, [&] { placedId = data.BetId; });
    ASSERT_TRUE(client.placeBet(bet));
    EXPECT_FALSE(client.placeBet(bet));
    ASSERT_TRUE(waitFor([&] { return receipt.size() == 1; }));

    const QJsonArray after = punterBets(http, root);
    ASSERT_EQ(after.size(), before.size() + 1);
    QJsonArray mine;
    mine.append(after.last());
    EXPECT_EQ(mine[0].toObject()["betId"].toString(), placedId);
    EXPECT_EQ(mine[0].toObject()["totalStake"].toString(), "2.50");
    EXPECT_EQ(mine[0].toObject()["lines"].toInt(), 1);
    EXPECT_FALSE(mine[0].toObject()["eachWay"].toBool());
    EXPECT_EQ(mine[0].toObject()["priceType"].toString(), "SP");

    sandbox.terminate();
    sandbox.waitForFinished(3000);
}
