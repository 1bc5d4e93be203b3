/*
 * Gives a test of the tips lists its starting state and turns the outcome into strings it can
 * compare. A test hands a reply to load(), which parses it into the shared context and has the
 * presenter fill its list models. Clicks then go to the presenter, and run() carries out the work
 * they put off. What the presenter asks of its host lands in the host's log in call order, while
 * kinds() reads the rows of a model back.
 */
#pragma once
// A fresh app context with a stepped clock, a scripted network, the race list for its feed-time
// reader, and a host that records what the tips screens asked of the screens around them.
#include "racelist/RaceListFixture.h"
#include "tips/TipsHost.h"
#include "tips/TipsPresenter.h"

namespace hn::test {

class RecordingTipsHost : public TipsHost {
  public:
    void bringInLoadingCover(char code) override { log << QStringLiteral("cover %1").arg(QChar(code)); }
    void dismissLoadingCover() override { log << QStringLiteral("cover gone"); }
    void bringInNoInternetPanel(int mode) override { log << QStringLiteral("no internet %1").arg(mode); }
    void openWebPage(const QString& url, const QString& heading, const QString& colour) override {
        log << QStringLiteral("page %1 [%2] %3").arg(url, heading, colour);
    }
    void openRaceCard(RaceRequest race) override {
        // Logged before the request is moved into opened, while race still holds its values.
        log << QStringLiteral("race card %1").arg(race.row);
        opened = std::move(race);
    }
    void openBetSlip(const QString& horse, const QString& odds, const QString& outcome, int row) override {
        log << QStringLiteral("slip %1 %2 %3 race %4").arg(horse, odds, outcome).arg(row);
    }
    void signInSilently(const TipPrice& price, const QString& odds) override {
        log << QStringLiteral("sign in for %1 %2").arg(price.texts.value(0), odds);
    }
    void sendUsagePing(const QString& page, const QString& eventId, const QString& horseId,
                       const QString& odds, const QString&) override {
        log << QStringLiteral("ping %1 %2 %3 %4").arg(page, eventId, horseId, odds);
    }
    // Counted and not logged, so a test that compares the whole log sees no entry for it.
    void newsListBuilt() override { ++builds; }
    void openNextRace() override { log << QStringLiteral("next race"); }
    void openPrivacyStatement() override { log << QStringLiteral("privacy statement"); }
    QString putPicture(const QString& key, const QByteArray& body) override {
        // The body stays under its key until removePicture() takes it out, so the size of pictures
        // tells how many are still held.
        pictures.insert(key, body);
        return QStringLiteral("image://test/") + key;
    }
    void removePicture(const QString& key) override { pictures.remove(key); }

    QStringList log;
    std::optional<RaceRequest> opened; // the last race the card was asked to open
    int builds = 0;
    QMap<QString, QByteArray> pictures;
};

struct TipsTest : RaceListTest {
    RecordingTipsHost tipsHost;
    // Stands after tipsHost because members are built in the order of declaration and this one is
    // given the host.
    TipsPresenter tips{context, tipsHost};

    TipsTest() {
        context.ports().raceList = &presenter;
        data.IsAndroidNonBetting = false;
        data.BestBetSelected = true;
    }
    // Parses a race-list reply as the race list would, then fills the tips lists.
    void load(const QByteArray& feed, int tab = 0) {
        data.RaceTipVibRaceScrollType = tab;
        // A failed ASSERT leaves load() alone: the test goes on, with the lists not filled from
        // this reply.
        ASSERT_TRUE(
            context.races().SetRacesJasonFile(QString::fromUtf8(feed), false, data.IsAndroidNonBetting));
        tips.DownloadTipsOdds();
    }
    // Ten rounds of 0.1 s move the stepped clock on by one second, with no real waiting.
    void run() {
        for (int i = 0; i < 10; ++i) {
            http.deliver();
            clock.runFrame();
            clock.advance(0.1);
        }
    }
    // A row with a title reads "news:Yard in form", one without reads "spacer".
    static QStringList kinds(TipsListModel* model) {
        QStringList out;
        for (const TipsItem& i : model->items())
            out << (i.title.isEmpty() ? i.kind : i.kind + ':' + i.title);
        return out;
    }
    int rowOf(TipsListModel* model, const QString& kind) {
        for (int r = 0; r < model->count(); ++r)
            if (model->at(r)->kind == kind) return r;
        return -1;
    }
};

} // namespace hn::test
