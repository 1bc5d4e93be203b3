/*
 * Turns a tap's details into one GET request: Send starts the coroutine on the object's task
 * scope, the coroutine adds device, sign-in, edition, version and time, and BuildUrl lays them out
 * as a query. All app state is read before the only co_await, so later changes cannot alter a ping
 * under way.
 */
#include "core/UsagePing.h"

#include "core/AppContext.h"
#include "core/SingletonDataClass.h"

#include <QUrl>

namespace hn {
namespace {
// Local time as yyyyMMddHHmmss followed by four digits of ten-thousandths of a second.
QByteArray stamp(const QDateTime& at) {
    // msec() is 0 to 999, so the product stays within four digits: 7 ms gives 70, padded below to
    // "0070".
    const int tenThousandths = at.time().msec() * 10;
    return at.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
           QByteArray::number(tenThousandths).rightJustified(4, '0');
}
} // namespace

QByteArray UsagePing::BuildUrl(const QString& productRoot, const Query& q) {
    // Encoding keeps a blank or "&" inside a value from breaking the query: "Android Betting"
    // travels as "Android%20Betting".
    const auto enc = [](const QString& value) { return QUrl::toPercentEncoding(value); };
    // The root is joined as it stands, so it must end in "/".
    QByteArray url = productRoot.toUtf8() + "app/heart-beat.php?v=" + enc(q.version);
    const QString edition =
        q.nonBetting ? QStringLiteral("Android Non-Betting") : QStringLiteral("Android Betting");
    url += "&m=" + enc(edition);
    url += "&udid=" + enc(q.udid);
    url += "&pg=" + enc(q.page);
    url += "&eid=" + enc(q.eventId);
    url += "&hid=" + enc(q.horseId);
    url += "&odds=" + enc(q.odds);
    url += QByteArray("&li=") + (q.signedIn ? "Y" : "N");
    // Without a stake the key still goes out, as "&bv=".
    url += "&bv=" + enc(q.stake);
    url += "&ts=" + stamp(q.at);
    return url;
}

// By-value strings are copied into the coroutine frame, so they outlive the references Send was
// given.
Task<void> UsagePing::SendFireAndForgetRequest(QString page, QString eventId, QString horseId, QString odds,
                                               QString _stake) {
    const AppServices& s = m_context->services();
    const SingletonDataClass& data = m_context->data();
    Query query;
    query.udid = s.device ? s.device->deviceId() : QString();
    query.signedIn = data.signedIn();
    query.nonBetting = data.IsAndroidNonBetting;
    query.version = data.AppVersion;
    query.page = page;
    query.eventId = eventId;
    query.horseId = horseId;
    query.odds = odds;
    query.stake = _stake;
    query.at = data.now();
    const QByteArray url = BuildUrl(s.settings->text(QStringLiteral("productRoot")), query);
    const HttpRequest request = HttpRequest::get(url);
    co_await s.http->send(request);
}

void UsagePing::Send(const QString& page, const QString& eventId, const QString& horseId, const QString& odds,
                     const QString& stake) {
    m_tasks.start(QStringLiteral("usage ping"),
                  SendFireAndForgetRequest(page, eventId, horseId, odds, stake));
}

} // namespace hn
