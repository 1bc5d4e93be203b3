#include "core/ConfigurationFeed.h"

#include "core/SingletonDataClass.h"
#include "platform/Log.h"

#include <QJsonDocument>
#include <QUrl>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace hn {
namespace {

using json = nlohmann::ordered_json;

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QString text(const json& value, const char* what) {
    if (!value.is_string()) throw Malformed(std::string(what) + " is not a string");
    return QString::fromStdString(value.get<std::string>());
}

QString optionalText(const json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? QString() : text(*found, key);
}

int wholeNumber(const json& value, const char* what) {
    bool ok = false;
    const int n = text(value, what).trimmed().toInt(&ok);
    if (!ok) throw Malformed(std::string(what) + " is not a whole number");
    return n;
}

const json& firstItem(const json& value, const char* what) {
    if (!value.is_array() || value.empty() || !value.front().is_object())
        throw Malformed(std::string(what) + " has no first item");
    return value.front();
}

TextMap textMap(const json& object, const char* what) {
    TextMap map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map[QString::fromStdString(it.key())] = text(it.value(), what);
    return map;
}

QList<SplashEntry> splashList(const json& value, const char* what) {
    if (!value.is_array()) throw Malformed(std::string(what) + " is not a list");
    QList<SplashEntry> list;
    for (const json& entry : value) {
        if (!entry.is_object()) throw Malformed(std::string(what) + " holds a non-object");
        SplashEntry splash;
        auto image = entry.find("imageUrl");
        if (image == entry.end()) throw Malformed("a splash entry has no imageUrl");
        splash.imageUrl = text(*image, "imageUrl");
        splash.appModel = optionalText(entry, "appModel");
        splash.appVersion = optionalText(entry, "appVersion");
        splash.splashType = optionalText(entry, "splashType");
        const QString time = optionalText(entry, "timeToShow");
        splash.timeToShow = time.isEmpty() ? 0 : time.trimmed().toDouble();
        if (auto buttons = entry.find("buttons"); buttons != entry.end()) {
            if (!buttons->is_array()) throw Malformed("buttons is not a list");
            for (const json& b : *buttons) {
                if (!b.is_object() || !b.contains("actionCall") || !b.contains("targetUrl"))
                    throw Malformed("a splash button lacks actionCall or targetUrl");
                splash.buttons.append({optionalText(b, "buttonStyle"), optionalText(b, "buttonText"),
                                       text(b["actionCall"], "actionCall"), text(b["targetUrl"], "targetUrl"),
                                       optionalText(b, "textColour")});
            }
        } else if (splash.interactive()) {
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

std::optional<ConfigDocument> ConfigurationFeed::Parse(const QByteArray& body, QString* error) {
    try {
        const json root = json::parse(body.constData(), body.constData() + body.size());
        if (!root.is_object()) throw Malformed("the feed is not an object");
        ConfigDocument doc;
        if (auto it = root.find("GDPR"); it != root.end()) {
            const json& item = firstItem(*it, "GDPR");
            doc.gdpr = ConsentItem{optionalText(item, "privacyStatement"), optionalText(item, "version"),
                                   optionalText(item, "showYN")};
        }
        if (auto it = root.find("defaultDay"); it != root.end())
            doc.defaultDay = wholeNumber(*it, "defaultDay");
        if (auto it = root.find("zelkoUrls"); it != root.end())
            doc.zelkoUrls = textMap(firstItem(*it, "zelkoUrls"), "zelkoUrls");
        if (auto it = root.find("splashSavedCredentials"); it != root.end())
            doc.splashSavedCredentials = splashList(*it, "splashSavedCredentials");
        if (auto it = root.find("splashUnsavedCredentials"); it != root.end())
            doc.splashUnsavedCredentials = splashList(*it, "splashUnsavedCredentials");
        const auto frequency = [&](const char* key) {
            auto it = root.find(key);
            return it == root.end() ? 0 : wholeNumber(*it, key);
        };
        doc.splashSavedCredentialsFrequency = frequency("splashSavedCredentialsFrequency");
        doc.splashUnsavedCredentialsFrequency = frequency("splashUnsavedCredentialsFrequency");
        doc.splashNonBettingFrequency = frequency("splashNonBettingFrequency");
        if (auto it = root.find("HFN"); it != root.end()) doc.hfn = textMap(firstItem(*it, "HFN"), "HFN");
        if (auto it = root.find("paddockUrl"); it != root.end()) doc.paddockUrl = text(*it, "paddockUrl");
        if (auto it = root.find("postcodeLookupUrl"); it != root.end())
            doc.postcodeLookupUrl = text(*it, "postcodeLookupUrl");
        if (auto it = root.find("cardKey"); it != root.end()) {
            const json& item = firstItem(*it, "cardKey");
            const std::string dumped = item.dump();
            doc.cardKey = QJsonDocument::fromJson(QByteArray::fromStdString(dumped)).toVariant().toMap();
            if (auto idx = item.find("keyBackgroundIndex"); idx != item.end() && idx->is_array())
                doc.keyBackgroundIndexCount = int(idx->size());
            doc.headingImage = optionalText(item, "headingImage");
            doc.keyBackgroundImage = optionalText(item, "keyBackgroundImage");
        }
        return doc;
    } catch (const std::exception& e) {
        if (error) *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

void ConfigurationFeed::ApplyZelkoUrls(SingletonDataClass& d, const TextMap& item) {
    d.zelkoURLDic = item;
    const auto value = [&](const char* key) { return d.zelkoUrl(QLatin1String(key)); };
    // The bookmaker's API gets the password and the session: an address on a host the settings do
    // not name is not taken, and the field is left with no address, so nothing is sent there.
    const auto endpoint = [&](const char* key) {
        const QString url = value(key);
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
    d.raceOff = value("raceOffPaddock");
    d.resultBackground = value("resultBackground");
    d.loopPaddockVideo = value("loopPaddockVideo");
    d.zelkoComplianceGameStopBtnLink = value("gamStopUrl");
    d.zelkoComplianceWhenTheFunStopBtnLink = value("whenTheFunStops");
}

} // namespace hn
