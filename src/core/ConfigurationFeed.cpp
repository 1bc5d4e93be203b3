/*
 * Reads the configuration feed in two stages. Parse turns the reply into a ConfigDocument without
 * touching the shared state, and the two Apply methods later copy its maps into
 * SingletonDataClass. The small readers at the top throw Malformed at the first value of the wrong
 * kind, and Parse turns that into an error text and no document. The caller therefore sees a whole
 * document or none, and a missing section shows as an empty optional or a default.
 */
#include "core/ConfigurationFeed.h"

#include "core/SingletonDataClass.h"
#include "platform/Log.h"

#include "platform/json/Json.h"

#include <QJsonDocument>
#include <QUrl>
#include <stdexcept>

namespace hn {
namespace {

// Carries the reason from a reader up to the catch in Parse, so the readers need no error results
// of their own.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString text(const json::Value& value, const char* what) {
    auto found = value.qstring();
    if (!found) throw Malformed(std::string(what) + " is not a string");
    return *found;
}

// A missing key gives a null string, but a key that is present with something other than a string
// still refuses the document.
QString optionalText(const json::Value& object, const char* key) {
    const json::Value found = object[key];
    return found.isAbsent() ? QString() : text(found, key);
}

// The number has to arrive as text: " 2 " gives 2, while "2.5" and "" throw.
int wholeNumber(const json::Value& value, const char* what) {
    bool ok = false;
    const int n = text(value, what).trimmed().toInt(&ok);
    if (!ok) throw Malformed(std::string(what) + " is not a whole number");
    return n;
}

// Such a section is a list whose first object holds the values; further items are ignored. An
// empty list throws, so callers can read the result as an object without checking.
json::Value firstItem(const json::Value& value, const char* what) {
    if (!value.isArray() || value.empty() || !value.at(0).isObject())
        throw Malformed(std::string(what) + " has no first item");
    return value.at(0);
}

// One value that is not a string refuses the whole map, and with it the document.
TextMap textMap(const json::Value& object, const char* what) {
    TextMap map;
    for (const auto& [key, value] : object.members())
        map[json::toQString(key)] = text(value, what);
    return map;
}

// Reads the entries in feed order, which matters because the presenter takes the first one that
// fits. One bad entry refuses the whole list.
QList<SplashEntry> splashList(const json::Value& value, const char* what) {
    if (!value.isArray()) throw Malformed(std::string(what) + " is not a list");
    QList<SplashEntry> list;
    for (const json::Value& entry : value.items()) {
        if (!entry.isObject()) throw Malformed(std::string(what) + " holds a non-object");
        SplashEntry splash;
        const json::Value image = entry["imageUrl"];
        // Only a missing address is refused; an empty one passes, and the presenter stops its
        // search at such an entry.
        if (image.isAbsent()) throw Malformed("a splash entry has no imageUrl");
        splash.imageUrl = text(image, "imageUrl");
        splash.appModel = optionalText(entry, "appModel");
        splash.appVersion = optionalText(entry, "appVersion");
        splash.splashType = optionalText(entry, "splashType");
        const QString time = optionalText(entry, "timeToShow");
        // Unlike wholeNumber this does not throw: "2.5" gives 2.5, and a missing time or text that
        // is not a number gives 0.
        splash.timeToShow = time.isEmpty() ? 0 : time.trimmed().toDouble();
        if (const json::Value buttons = entry["buttons"]; !buttons.isAbsent()) {
            if (!buttons.isArray()) throw Malformed("buttons is not a list");
            for (const json::Value& b : buttons.items()) {
                if (!b.isObject() || b["actionCall"].isAbsent() || b["targetUrl"].isAbsent())
                    throw Malformed("a splash button lacks actionCall or targetUrl");
                // The values follow the member order of SplashButton. All five are strings, so a
                // swapped pair would still compile.
                splash.buttons.append({optionalText(b, "buttonStyle"), optionalText(b, "buttonText"),
                                       text(b["actionCall"], "actionCall"), text(b["targetUrl"], "targetUrl"),
                                       optionalText(b, "textColour")});
            }
        } else if (splash.interactive()) {
            // An interactive splash stays up until a button takes it down, so it may not come
            // without the list. For a plain picture the key is optional.
            throw Malformed("an interactive splash has no buttons");
        }
        list.append(splash);
    }
    return list;
}

} // namespace

QString ConfigurationFeed::Path(bool nonBetting) {
    return nonBetting ? QStringLiteral("version/4-nb/quorvel/config/lists/0/")
                      : QStringLiteral("version/4/quorvel/config/lists/0/");
}

HttpRequest ConfigurationFeed::Request(const QString& dataRoot, bool nonBetting) {
    // Path has no leading slash, so dataRoot has to end with one.
    HttpRequest request = HttpRequest::get((dataRoot + Path(nonBetting)).toUtf8());
    request.header("Accept", "application/json");
    return request;
}

std::optional<ConfigDocument> ConfigurationFeed::Parse(const QByteArray& body, QString* error) {
    try {
        const json::Parsed parsed = json::parse(body);
        if (!parsed.ok()) throw Malformed(parsed.error);
        const json::Value& root = parsed.value;
        if (!root.isObject()) throw Malformed("the feed is not an object");
        ConfigDocument doc;
        // The sections are independent: a missing one leaves its member unset, so the caller can
        // tell "not sent" from "sent empty".
        if (const json::Value v = root["GDPR"]; !v.isAbsent()) {
            const json::Value item = firstItem(v, "GDPR");
            doc.gdpr = ConsentItem{optionalText(item, "privacyStatement"), optionalText(item, "version"),
                                   optionalText(item, "showYN")};
        }
        if (const json::Value v = root["defaultDay"]; !v.isAbsent())
            doc.defaultDay = wholeNumber(v, "defaultDay");
        if (const json::Value v = root["zelkoUrls"]; !v.isAbsent())
            doc.zelkoUrls = textMap(firstItem(v, "zelkoUrls"), "zelkoUrls");
        if (const json::Value v = root["splashSavedCredentials"]; !v.isAbsent())
            doc.splashSavedCredentials = splashList(v, "splashSavedCredentials");
        if (const json::Value v = root["splashUnsavedCredentials"]; !v.isAbsent())
            doc.splashUnsavedCredentials = splashList(v, "splashUnsavedCredentials");
        // A missing frequency counts as 0, which makes each call of TriggerSplashScreens due,
        // since a count of 1 is not below 0.
        const auto frequency = [&](const char* key) {
            const json::Value v = root[key];
            return v.isAbsent() ? 0 : wholeNumber(v, key);
        };
        doc.splashSavedCredentialsFrequency = frequency("splashSavedCredentialsFrequency");
        doc.splashUnsavedCredentialsFrequency = frequency("splashUnsavedCredentialsFrequency");
        doc.splashNonBettingFrequency = frequency("splashNonBettingFrequency");
        if (const json::Value v = root["HFN"]; !v.isAbsent()) doc.hfn = textMap(firstItem(v, "HFN"), "HFN");
        if (const json::Value v = root["paddockUrl"]; !v.isAbsent()) doc.paddockUrl = text(v, "paddockUrl");
        if (const json::Value v = root["postcodeLookupUrl"]; !v.isAbsent())
            doc.postcodeLookupUrl = text(v, "postcodeLookupUrl");
        if (const json::Value v = root["cardKey"]; !v.isAbsent()) {
            const json::Value item = firstItem(v, "cardKey");
            const std::string dumped = item.dump();
            // Written out as text and read again by Qt to get the nested QVariantMap that the
            // shared state holds.
            doc.cardKey = QJsonDocument::fromJson(QByteArray::fromStdString(dumped)).toVariant().toMap();
            // The number of entries is kept beside the map; it stays 0 when the value is not a
            // list.
            if (const json::Value index = item["keyBackgroundIndex"]; index.isArray())
                doc.keyBackgroundIndexCount = int(index.size());
            doc.headingImage = optionalText(item, "headingImage");
            doc.keyBackgroundImage = optionalText(item, "keyBackgroundImage");
        }
        return doc;
    } catch (const std::exception& e) {
        // The catch takes std::exception, so Malformed and standard library errors end the same
        // way. `error` may be null.
        if (error) *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

void ConfigurationFeed::ApplyZelkoUrls(SingletonDataClass& d, const TextMap& item) {
    // Stored before the lookups below, which go through d.zelkoUrl. The map keeps the feed's
    // addresses as sent; the host check applies to the fields.
    d.zelkoURLDic = item;
    const auto value = [&](const char* key) { return d.zelkoUrl(QLatin1String(key)); };
    // The bookmaker's API gets the password and the session: an address on a host the settings do
    // not name is not taken, and the field is left with no address, so nothing is sent there.
    const auto endpoint = [&](const char* key) {
        const QString url = value(key);
        // An empty address is returned as it is, so a key without an address logs no warning about
        // a host.
        if (url.isEmpty() || d.bookmakerHostAllowed(url)) return url;
        Log::warning(QStringLiteral("Config: %1 names the host %2, which the settings do not allow for the "
                                    "bookmaker; not taken")
                         .arg(QLatin1String(key), QUrl(url).host()));
        return QString();
    };
    d.SignInUrl = endpoint("SignInUrl");
    d.SignOutUrl = endpoint("SignOutUrl");
    d.BetPlacementSession = endpoint("BetPlacementSession");
    d.BuildBets = endpoint("BuildBets");
    d.WalletBalance = endpoint("WalletBalance");
    d.PlaceBets = endpoint("PlaceBets");
    d.BetHistory = endpoint("BetHistory");
    d.ForgottenPassword = value("ForgottenPassword");
    d.ProductionZelkoOpenAccountURL = value("OpenAccountUrl");
}

void ConfigurationFeed::ApplyHfn(SingletonDataClass& d, const TextMap& item) {
    // A missing key gives a null string, which overwrites what an earlier load left in the field.
    const auto value = [&](const char* key) {
        auto found = item.find(QLatin1String(key));
        return found == item.end() ? QString() : found->second;
    };
    d.noPaddockVideoImage = value("noPaddockVideoImage");
    d.noPreRaceSimulationVideoImage = value("noPreRaceSimulationVideoImage");
    d.noRaceSimulationVideoImage = value("noRaceSimulationVideoImage");
    d.noKeyStats = value("noKeyStats");
    d.noMarketMovers = value("noMarketMovers");
    d.noTipsChart = value("noTipsChart");
    d.noTradingReport = value("noTradingReport");
    d.PaddockVideoImage = value("PaddockVideoImage");
    d.PreRaceSimulationVideoImage = value("PreRaceSimulationVideoImage");
    // The key and the field differ in name here and for the two compliance links below, so a
    // search for the field name will not find the feed's key.
    d.raceOff = value("raceOffPaddock");
    d.resultBackground = value("resultBackground");
    d.loopPaddockVideo = value("loopPaddockVideo");
    d.zelkoComplianceGameStopBtnLink = value("gamStopUrl");
    d.zelkoComplianceWhenTheFunStopBtnLink = value("whenTheFunStops");
}

} // namespace hn
