/*
 * Runs small developer checks and writes their findings as lines that QML reads through the
 * `lines` property. The plain checks finish inside the call that starts them. The three web
 * requests and the analytics example are coroutines handed to `m_tasks` under a name, and they add
 * their lines as their awaits finish. The search address and key are read once, when the object is
 * made, while the login address is looked up at the time of the request.
 */
#include "DeveloperComponents.h"

#include "core/AnalyticEvents.h"
#include "core/AnalyticsIntegration.h"
#include "core/AppContext.h"
#include "platform/Log.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>

namespace hn::workbench {

DeveloperComponents::DeveloperComponents(AppContext& context, QObject* parent)
    : QObject(parent), m_context(context) {
    const Settings& settings = *context.services().settings;
    mapsAPIkey = settings.text(QStringLiteral("mapsApiKey"));
    nearbySearchUrl = settings.text(QStringLiteral("mapsSearchUrl"));
}

DeveloperComponents::~DeveloperComponents() = default;

void DeveloperComponents::log(const QString& line) {
    Log::info(line);
    m_lines << line;
    // The signal comes after the append, so a binding that re-reads `lines` finds the new line in
    // it.
    emit linesChanged();
}

void DeveloperComponents::StartTest() {
    // Qt puts another family in place of one that is not installed, so the logged width depends on
    // the fonts of the machine.
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(14);
    log(QString::number(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Test"))));
}

QString DeveloperComponents::ColorText(const QColor& c) {
    return QStringLiteral("RGBA(%1, %2, %3, %4)")
        .arg(c.redF(), 0, 'f', 3)
        .arg(c.greenF(), 0, 'f', 3)
        .arg(c.blueF(), 0, 'f', 3)
        .arg(c.alphaF(), 0, 'f', 3);
}

void DeveloperComponents::StartTestingScript() {
    const QString text = ColorText(RedColor);
    log(QStringLiteral("S : ") + text);
    // RedColor is written as "RGBA(0.996, 0.125, 0.125, 1.000)". Splitting at either bracket gives
    // "RGBA", the four numbers and an empty end, so piece 1 is the bare list of numbers.
    const QStringList pieces = text.split(QRegularExpression(QStringLiteral("[()]")));
    log(QStringLiteral("out put : ") + pieces.value(1));
    const QStringList date = QStringLiteral("19.05.18").split(QLatin1Char('.'));
    // The pieces are taken as day, month, year: "19", "05", "18" give month 5, which is what gets
    // logged.
    const QDate built(date[2].toInt(), date[1].toInt(), date[0].toInt());
    log(QStringLiteral("T now : ") + QString::number(built.month()));
}

QString DeveloperComponents::NearbySearchUrl(const QString& base, const QString& key) {
    return base + QStringLiteral("location=") + QStringLiteral("48.856613") + QStringLiteral(",") +
           QStringLiteral("2.352222") + QStringLiteral("&amp;radius=") + QString::number(1500) +
           QStringLiteral("&amp;type=") + QStringLiteral("Restaurant") + QStringLiteral("&amp;key=") + key;
}

Task<void> DeveloperComponents::RestAPI_Login() {
    const QString url = m_context.services().settings->text(QStringLiteral("userEditUrl"));
    HttpRequest request = HttpRequest::post(url.toUtf8(), {});
    request.header("UserId", "20")
        .header("UEmail", "someone@example.test")
        .header("UFirstName", "fName")
        .header("ULastName", "lName");
    const HttpResult result = co_await m_context.services().http->send(request);
    log(QStringLiteral("rea: ") + result.text());
}

Task<void> DeveloperComponents::NearbySearch() {
    const QString url = NearbySearchUrl(nearbySearchUrl, mapsAPIkey);
    log(QStringLiteral("Url : ") + url);
    const HttpRequest request = HttpRequest::get(url.toUtf8());
    const HttpResult result = co_await m_context.services().http->send(request);
    // A failed request or a status of 400 and above adds no line here, so after the address line
    // the log stays as it was; REq() logs both cases.
    if (!result.failed() && result.status() < 400) log(result.text());
}

Task<void> DeveloperComponents::REq() {
    const QString url = nearbySearchUrl +
                        QStringLiteral("location=48.856614,2.3522219&radius=1500&language=fr"
                                       "&type=restaurant&keyword=bonjour&key=") +
                        mapsAPIkey;
    const HttpRequest request = HttpRequest::get(url.toUtf8());
    const HttpResult result = co_await m_context.services().http->send(request);
    log(result.failed() ? QStringLiteral("Error: ") + result.error
                        : QStringLiteral("Status : %1").arg(result.status()));
    log(result.text());
}

void DeveloperComponents::RunRestApiLogin() {
    m_tasks.start(QStringLiteral("RestAPI_Login"), RestAPI_Login());
}

void DeveloperComponents::RunNearbySearch() {
    m_tasks.start(QStringLiteral("NearbySearch"), NearbySearch());
}

void DeveloperComponents::RunREq() {
    m_tasks.start(QStringLiteral("REq"), REq());
}

void DeveloperComponents::StartAnalyticsExample() {
    log(QStringLiteral("Test"));
    log(AnalyticEvents::TestEvents::TestButton);
    m_tasks.start(QStringLiteral("SentTestData"), SentTestData());
}

Task<void> DeveloperComponents::SentTestData() {
    Clock* clock = m_context.services().clock;
    // Two rounds, each after its own wait on the app's clock. Without an integration instance the
    // event is skipped but the line is still logged, so a full run adds four lines, counting the
    // two from StartAnalyticsExample().
    for (int i = 0; i < 2; ++i) {
        co_await clock->wait(1);
        if (AnalyticsIntegration* hook = AnalyticsIntegration::Instance())
            hook->CustomEvent(AnalyticEvents::TestEvents::ToString(), AnalyticEvents::TestEvents::TestButton);
        log(QStringLiteral("Test event reported (the hook sends nothing)"));
    }
}

} // namespace hn::workbench
