#include "platform/Settings.h"

#include "platform/Services.h"
#include "platform/json/Json.h"

#include <QFile>

namespace hn {
namespace {

enum class Kind { Text, Url, Number, Megabytes, Flag, Edition, Location };

struct Key {
    const char* name;
    Kind kind;
    const char* fallback;
};

// Every setting with its default; the defaults are the sandbox's.
const Key kKeys[] = {
    {"edition", Kind::Edition, "non-betting"},
    {"apiVersion", Kind::Number, "6"},
    {"testBookmakerData", Kind::Flag, "false"},
    {"maxReplyMegabytes", Kind::Megabytes, "8"},
    {"locationStatus", Kind::Location, "running"},
    {"dataRoot", Kind::Url, "{sandbox}data/"},
    {"dataTestRoot", Kind::Url, "{sandbox}data/"},
    {"dataStageRoot", Kind::Url, "{sandbox}data/"},
    {"dataWebRoot", Kind::Url, "{sandbox}web/"},
    {"productRoot", Kind::Url, "{sandbox}product/"},
    {"bookmakerRoot", Kind::Url, "{sandbox}bookmaker/"},
    {"bookmakerTestRoot", Kind::Url, "{sandbox}bookmaker/"},
    {"bookmakerStageRoot", Kind::Url, "{sandbox}bookmaker/"},
    {"bookmakerPlatformRoot", Kind::Url, "{sandbox}bookmaker/platform/"},
    {"probeUrl", Kind::Url, "{sandbox}probe/"},
    {"ipEchoUrl", Kind::Url, "{sandbox}echo/"},
    {"openAccountUrl", Kind::Url, "{sandbox}web/pages/open-account.html"},
    {"bookmakerWebSite", Kind::Url, "{sandbox}web/pages/bookmaker.html"},
    {"apiKey", Kind::Text, "hoofnote-sandbox-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJK"},
    {"clientAddress", Kind::Text, "10.0.0.1"},
    {"helplinePhone", Kind::Text, "0800 000 0000"},
    {"storePassword", Kind::Text, ""},
    {"storeSalt", Kind::Text, ""},
    {"testAccountAddress", Kind::Text, "127.0.0.1"},
    {"selfExclusionUrl", Kind::Url, "{sandbox}web/pages/self-exclusion.html"},
    {"gamblingCampaignUrl", Kind::Url, "{sandbox}web/pages/when-the-fun-stops.html"},
    {"appStoreUrl", Kind::Url, "{sandbox}web/pages/app-store.html"},
    {"bookmakerTestSite", Kind::Url, "{sandbox}web/pages/test-site/"},
    {"bookmakerStageSite", Kind::Url, "{sandbox}web/pages/stage-site/"},
    {"newCustomerPassKey", Kind::Text, "sandbox-pass14"},
    {"analyticsPrivacyUrl", Kind::Url, "{sandbox}web/pages/privacy.html"},
    {"mapsApiKey", Kind::Text, "sandbox-maps-key-0123456789abcdefghijkl"},
    {"mapsSearchUrl", Kind::Url, "{sandbox}web/maps/nearbysearch/json?"},
    {"userEditUrl", Kind::Url, "{sandbox}web/api/user/edit"},
    {"betHistoryTestPage", Kind::Url, "{sandbox}web/pages/bet-history.html"},
    {"betHistoryStagePage", Kind::Url, "{sandbox}web/pages/bet-history.html"},
    {"benchApiRoot", Kind::Url, "{sandbox}bookmaker/v1/"},
    {"benchBetRoot", Kind::Url, "{sandbox}bookmaker/"},
    {"benchPlatformRoot", Kind::Url, "{sandbox}bookmaker/platform/"},
    {"benchApiKey", Kind::Text, "hoofnote-sandbox-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJK"},
    {"benchRegistrationKey", Kind::Text, "hoofnote-sandbox-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJK"},
    {"benchUser", Kind::Text, "benchrider"},
    {"benchPassword", Kind::Text, "Gallop&Go1"},
};

const Key* find(const QString& name) {
    for (const Key& key : kKeys)
        if (name == QLatin1String(key.name)) return &key;
    return nullptr;
}

QString expand(QString value, const QString& root) {
    return value.replace(QStringLiteral("{sandbox}"), root);
}

} // namespace

Settings Settings::defaults(const QString& sandboxRoot) {
    Settings s;
    for (const Key& key : kKeys)
        s.m_values[QLatin1String(key.name)] = expand(QLatin1String(key.fallback), sandboxRoot);
    return s;
}

QStringList Settings::keys() {
    QStringList out;
    for (const Key& key : kKeys)
        out << QLatin1String(key.name);
    return out;
}

std::optional<Settings> Settings::load(const QString& path, const QString& sandboxRoot, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("settings: cannot read %1").arg(path);
        return std::nullopt;
    }
    return parse(file.readAll(), sandboxRoot, error);
}

std::optional<Settings> Settings::parse(const QByteArray& json, const QString& sandboxRoot, QString* error) {
    auto fail = [error](const QString& line) {
        if (error) *error = line;
        return std::optional<Settings>();
    };
    const json::Parsed doc = json::parse(json);
    if (!doc.ok() || !doc.value.isObject())
        return fail(QStringLiteral("settings: the file is not a JSON object"));
    Settings s = defaults(sandboxRoot);
    for (const auto& [name, value] : doc.value.members()) {
        const QString key = json::toQString(name);
        const Key* known = find(key);
        if (!known) return fail(QStringLiteral("settings: unknown key \"%1\"").arg(key));
        const std::optional<QString> given = value.qstring();
        QString text;
        switch (known->kind) {
        case Kind::Number: {
            const std::optional<long long> number = value.integer();
            if (!value.isWholeNumber() || !number)
                return fail(QStringLiteral("settings: \"%1\" must be a whole number").arg(key));
            text = QString::number(*number);
            break;
        }
        case Kind::Megabytes: {
            const std::optional<long long> number = value.integer();
            if (!value.isWholeNumber() || !number || *number < 1 || *number > 4096)
                return fail(
                    QStringLiteral("settings: \"%1\" must be a whole number from 1 to 4096").arg(key));
            text = QString::number(*number);
            break;
        }
        case Kind::Flag:
            if (!value.isBool())
                return fail(QStringLiteral("settings: \"%1\" must be true or false").arg(key));
            text = *value.boolean() ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case Kind::Edition:
            if (!given || (*given != QLatin1String("betting") && *given != QLatin1String("non-betting")))
                return fail(
                    QStringLiteral("settings: \"%1\" must be \"betting\" or \"non-betting\"").arg(key));
            text = *given;
            break;
        case Kind::Location: {
            LocationService::Status status;
            if (!given || !LocationService::parseStatus(*given, &status))
                return fail(
                    QStringLiteral(
                        "settings: \"%1\" must be \"stopped\", \"initializing\", \"running\" or \"failed\"")
                        .arg(key));
            text = *given;
            break;
        }
        case Kind::Url:
            if (!given) return fail(QStringLiteral("settings: \"%1\" must be a URL").arg(key));
            text = expand(*given, sandboxRoot);
            if (!text.startsWith(QLatin1String("http://")) && !text.startsWith(QLatin1String("https://")))
                return fail(QStringLiteral("settings: \"%1\" must be an http or https URL").arg(key));
            break;
        case Kind::Text:
            if (!given) return fail(QStringLiteral("settings: \"%1\" must be a string").arg(key));
            text = *given;
            break;
        }
        if (key.endsWith(QLatin1String("Root")) && !text.endsWith(QLatin1Char('/')))
            return fail(QStringLiteral("settings: \"%1\" must end with \"/\"").arg(key));
        s.m_values[key] = text;
    }
    return s;
}

QString Settings::text(const QString& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? QString() : it->second;
}

int Settings::number(const QString& key) const {
    return text(key).toInt();
}
bool Settings::flag(const QString& key) const {
    return text(key) == QLatin1String("true");
}

} // namespace hn
