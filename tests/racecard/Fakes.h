#pragma once
// A scripted data service and the screens around the card, for the card's presenter tests.
#include "racecard/CardServices.h"

#include "core/ports/AccountPort.h"
#include "core/ports/BetSlipPort.h"
#include "data/RacesJS.h"

#include "platform/Clock.h"
#include "platform/Http.h"

#include <QBuffer>
#include <QImage>
#include <deque>
#include <map>

namespace hn::test {

// Answers a request whose URL contains a scripted key with the next reply for it, one clock tick
// later; an unscripted request stays in flight. Every URL asked is recorded.
class ScriptedHttp : public HttpClient {
  public:
    explicit ScriptedHttp(Clock& clock) : m_clock(clock) {}
    void reply(const QString& key, int status, QByteArray body) {
        m_replies[key].push_back({status, std::move(body)});
    }
    void fail(const QString& key) { m_replies[key].push_back({-1, {}}); }
    int asked(const QString& key) const {
        int n = 0;
        for (const auto& u : urls)
            if (u.contains(key)) ++n;
        return n;
    }
    QStringList urls;
    QStringList accepts; // the Accept header of each request, beside its URL

    std::unique_ptr<HttpCall> start(const HttpRequest& request,
                                    std::function<void(HttpResult)> done) override {
        const QString url = QString::fromUtf8(request.url);
        urls << url;
        QString accept;
        for (const auto& [name, value] : request.headers)
            if (name == "Accept") accept = QString::fromUtf8(value);
        accepts << accept;
        auto call = std::make_unique<Call>(m_clock);
        for (auto& [key, queue] : m_replies) {
            if (!url.contains(key) || queue.empty()) continue;
            auto [status, body] = queue.front();
            queue.pop_front();
            HttpResult result;
            if (status >= 0) {
                result.state = RequestState::Done;
                result.response = HttpResponse{status, body, {}};
            } else {
                result.state = RequestState::Error;
            }
            call->timer = m_clock.after(0.01, [done, result] { done(result); });
            break;
        }
        return call;
    }

  private:
    struct Call : HttpCall {
        explicit Call(Clock& c) : clock(c) {}
        ~Call() override {
            if (timer) clock.cancel(timer);
        }
        Clock& clock;
        Clock::TimerId timer = 0;
    };
    Clock& m_clock;
    std::map<QString, std::deque<std::pair<int, QByteArray>>> m_replies;
};

// The core's screens and the bet slip, recording what the card asked of them.
class FakeScreens : public RaceCardHost, public BetSlipPort {
  public:
    QStringList calls;
    bool slipUp = false;
    std::optional<bool> session = true;

    void bringInLoadingCover(char code) override { calls << QStringLiteral("cover ") + QChar(code); }
    void dismissLoadingCover() override { calls << "cover off"; }
    void bringInNoInternet(int mode) override { calls << QStringLiteral("no internet %1").arg(mode); }
    void bringInRaceOffPopUp() override { calls << "race off"; }
    void dismissRaceOffPopUp() override {}
    void dismissScreensUnderCard() override { calls << "dismiss under"; }
    void showLocationDialog() override {}
    void checkSession(std::function<void(std::optional<bool>)> done) override { done(session); }
    void sendUsagePing(const QString&, const QString&, const QString&, const QString&) override {}

    void BringInBetSlipPanel(QString horse, QString odds, QString) override {
        calls << "slip " + horse + " " + odds;
    }
    void DismissBetSlipPanel() override {}
    bool IsBetSlipPanelPresent() const override { return slipUp; }
    void SetBetStakeSection(bool) override {}
    void PlaceRefusedBetAgain() override {}
    void UpdateTotalStakeFields() override {}
    void BringInBetReceiptPanel() override {}
    void DismissBetReceiptPanel() override {}
    void SetBetReceiptCloseShown(bool) override {}
    void BringInBetHistoryPanel() override {}
    void AfterBetHistoryRefreshed() override {}
};

// The account screens, of which the card only asks whether the bookmaker top bar is up.
class FakeAccount : public AccountPort {
  public:
    bool topBarUp = false;
    void SetZelkoTopObject(int, QString, QString) override {}
    void UnSetZelkoTopObject() override {}
    void OnZelkoBackButtonPressed(int) override {}
    Task<void> OnZelkoAccBtnOnRaceTopMenuClicked() override { co_return; }
    void BringInZelkoSignInPanel() override {}
    void DismissZelkoSignInPanel() override {}
    bool IsZelkoSignInPanelPresent() const override { return false; }
    bool IsZelkoTopObjectShown() const override { return topBarUp; }
    void BringInZelkoAccountPanel() override {}
    void DismissZelkoAccountPanel() override {}
    void BringInZelkoRegistrationPage() override {}
    void BringBetSlipAfterAutoSignIn() override {}
    void BringInZelkoErrorMsgPanel(QString, QString) override {}
    void BringInLoadingAnimation(QString) override {}
    void DismissLoadingAnimation() override {}
};

// Plain preferences in memory.
class MemoryPreferences : public Preferences {
  public:
    bool has(const QString& key) const override { return values.count(key) != 0; }
    int getInt(const QString& key, int fallback) const override {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second.toInt();
    }
    QString getString(const QString& key, const QString& fallback) const override {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    void setInt(const QString& key, int value) override { values[key] = QString::number(value); }
    void setString(const QString& key, const QString& value) override { values[key] = value; }
    void remove(const QString& key) override { values.erase(key); }
    void save() override {}
    std::map<QString, QString> values;
};

// A fresh app context of the betting edition over a stepped clock and the scripted service, whose
// feeds live under http://sb/.
struct CardApp {
    CardApp(Clock& clock, Activity& activity, HttpClient& http, Preferences* prefs = nullptr)
        : settings(bettingSettings()),
          context(std::make_unique<AppContext>(AppServices{.clock = &clock,
                                                           .activity = &activity,
                                                           .http = &http,
                                                           .prefs = prefs,
                                                           .settings = &settings,
                                                           .analytics = &analytics})) {
        context->data().IsAndroidNonBetting = false;
        context->ports().betSlip = &screens;
        context->ports().account = &account;
    }
    static Settings bettingSettings() {
        Settings s = Settings::defaults(QStringLiteral("http://sb/"));
        s.setBetting(true);
        return s;
    }
    Settings settings;
    AnalyticsService analytics;
    std::unique_ptr<AppContext> context;
    FakeScreens screens;
    FakeAccount account;
    CardServices services{*context, screens};
};

inline QByteArray pngStrip(int runners) {
    QImage image(runners * 100, 100, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace hn::test
