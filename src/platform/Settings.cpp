/*
 * Turns a JSON settings file into checked strings and lists, with one table of keys behind it. The
 * table gives each key its kind, whether a deployment must name it, and its sandbox value;
 * defaults, parsing, the key list and writing all work from it. Parsing starts from the sandbox
 * defaults and lays the file's members over them, so a known key has a value even when the file
 * leaves it out. Values are stored as text, except host lists, and the accessors convert on each
 * read.
 */
#include "platform/Settings.h"

#include "platform/Services.h"
#include "platform/json/Json.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace hn {
namespace {

// The kind decides both what parse() accepts and how toJson() writes the value. A new kind needs a
// case in each: parse() would otherwise store an empty string for it, and toJson() would write it
// as a string.
enum class Kind { Text, Url, Number, Megabytes, Flag, Edition, Location, Hosts };
// Needed: a file that names anything but the edition must name it. Optional keys keep their
// default; the workbench's keys are optional because the app never reads them.
enum class Need { Needed, Optional };

struct Key {
    const char* name;
    Kind kind;
    Need need;
    // The sandbox value as text, whatever the kind; "{sandbox}" in it stands for the root address.
    // Hosts keys get theirs from the root's host in defaults().
    const char* fallback;
};

constexpr Need N = Need::Needed;
constexpr Need O = Need::Optional;

// Every setting with the sandbox's value.
const Key kKeys[] = {
    {"edition", Kind::Edition, O, "non-betting"},
    {"apiVersion", Kind::Number, O, "6"},
    {"testBookmakerData", Kind::Flag, O, "false"},
    {"maxReplyMegabytes", Kind::Megabytes, O, "8"},
    {"locationStatus", Kind::Location, O, "running"},
    {"dataRoot", Kind::Url, N, "{sandbox}data/"},
    {"dataTestRoot", Kind::Url, N, "{sandbox}data/"},
    {"dataStageRoot", Kind::Url, N, "{sandbox}data/"},
    {"dataWebRoot", Kind::Url, N, "{sandbox}web/"},
    {"productRoot", Kind::Url, N, "{sandbox}product/"},
    {"bookmakerRoot", Kind::Url, N, "{sandbox}bookmaker/"},
    {"bookmakerTestRoot", Kind::Url, N, "{sandbox}bookmaker/"},
    {"bookmakerStageRoot", Kind::Url, N, "{sandbox}bookmaker/"},
    {"bookmakerPlatformRoot", Kind::Url, N, "{sandbox}bookmaker/platform/"},
    {"bookmakerHosts", Kind::Hosts, N, "{host}"},
    {"probeUrl", Kind::Url, N, "{sandbox}probe/"},
    {"ipEchoUrl", Kind::Url, N, "{sandbox}echo/"},
    {"openAccountUrl", Kind::Url, N, "{sandbox}web/pages/open-account.html"},
    {"bookmakerWebSite", Kind::Url, N, "{sandbox}web/pages/bookmaker.html"},
    {"apiKey", Kind::Text, N, "hoofnote-sandbox-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJK"},
    {"clientAddress", Kind::Text, N, "10.0.0.1"},
    {"helplinePhone", Kind::Text, O, "0800 000 0000"},
    {"storePassword", Kind::Text, O, ""},
    {"storeSalt", Kind::Text, O, ""},
    {"testAccountAddress", Kind::Text, N, "127.0.0.1"},
    {"selfExclusionUrl", Kind::Url, N, "{sandbox}web/pages/self-exclusion.html"},
    {"gamblingCampaignUrl", Kind::Url, N, "{sandbox}web/pages/when-the-fun-stops.html"},
    {"appStoreUrl", Kind::Url, N, "{sandbox}web/pages/app-store.html"},
    {"bookmakerTestSite", Kind::Url, N, "{sandbox}web/pages/test-site/"},
    {"bookmakerStageSite", Kind::Url, N, "{sandbox}web/pages/stage-site/"},
    {"newCustomerPassKey", Kind::Text, N, "sandbox-pass14"},
    {"analyticsPrivacyUrl", Kind::Url, N, "{sandbox}web/pages/privacy.html"},
    {"betHistoryTestPage", Kind::Url, N, "{sandbox}web/pages/bet-history.html"},
    {"betHistoryStagePage", Kind::Url, N, "{sandbox}web/pages/bet-history.html"},
    {"mapsApiKey", Kind::Text, O, "sandbox-maps-key-0123456789abcdefghijkl"},
    {"mapsSearchUrl", Kind::Url, O, "{sandbox}web/maps/nearbysearch/json?"},
    {"userEditUrl", Kind::Url, O, "{sandbox}web/api/user/edit"},
    {"benchApiRoot", Kind::Url, O, "{sandbox}bookmaker/v1/"},
    {"benchBetRoot", Kind::Url, O, "{sandbox}bookmaker/"},
    {"benchPlatformRoot", Kind::Url, O, "{sandbox}bookmaker/platform/"},
    {"benchApiKey", Kind::Text, O, "hoofnote-sandbox-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJK"},
    {"benchRegistrationKey", Kind::Text, O,
     "hoofnote-sandbox-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJK"},
    {"benchUser", Kind::Text, O, "benchrider"},
    {"benchPassword", Kind::Text, O, "Gallop&Go1"},
};

// The store's key is a hash keyed with the salt, and that hash takes at most 64 bytes of key.
constexpr int kLongestSalt = 64;

// Matches the name exactly, case included. The pointer refers to the static table, so it stays
// valid; null means an unknown key.
const Key* find(const QString& name) {
    for (const Key& key : kKeys)
        if (name == QLatin1String(key.name)) return &key;
    return nullptr;
}

// Puts root in place of each "{sandbox}" and changes nothing else, so "{sandbox}data/" needs a
// root that ends with "/" to keep the host and "data" apart.
QString expand(QString value, const QString& root) {
    return value.replace(QStringLiteral("{sandbox}"), root);
}

QString quoted(const QString& key) {
    return QLatin1Char('"') + key + QLatin1Char('"');
}

// A host as a URL names it: letters, digits, dots and hyphens (or an IPv4 address), without a
// scheme, port or path.
bool isHostName(const QString& host) {
    // The first and last characters must be letters or digits, and a lone one will do:
    // "a-b.example" passes, "-a" and "a:80" do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    return pattern.match(host).hasMatch();
}

} // namespace

Settings Settings::defaults(const QString& sandboxRoot) {
    Settings s;
    for (const Key& key : kKeys) {
        // Hosts live in m_lists, the other kinds in m_values. The root's host is taken without its
        // port, the form in which bookmakerHostAllowed() compares.
        if (key.kind == Kind::Hosts)
            s.m_lists[QLatin1String(key.name)] = {QUrl(sandboxRoot).host()};
        else
            s.m_values[QLatin1String(key.name)] = expand(QLatin1String(key.fallback), sandboxRoot);
    }
    return s;
}

QStringList Settings::keys() {
    QStringList out;
    for (const Key& key : kKeys)
        out << QLatin1String(key.name);
    return out;
}

std::optional<Settings> Settings::load(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("settings: cannot read %1").arg(path);
        return std::nullopt;
    }
    return parse(file.readAll(), error);
}

// Stops at the first problem and returns nothing, so a caller never gets half-applied settings.
// `error` may be null.
std::optional<Settings> Settings::parse(const QByteArray& text, QString* error) {
    auto fail = [error](const QString& line) {
        if (error) *error = QStringLiteral("settings: ") + line;
        return std::optional<Settings>();
    };
    const json::Parsed parsed = json::parse(text);
    if (!parsed.ok() || !parsed.value.isObject())
        return fail(QStringLiteral("the file is not a JSON object"));
    // Checked before the members are applied, since the loop below would let the later of two
    // values overwrite the earlier.
    if (const std::optional<std::string> twice = json::firstDuplicateKey(text))
        return fail(QStringLiteral("%1 is given twice").arg(quoted(QString::fromStdString(*twice))));
    const json::Value doc = parsed.value;
    Settings s = defaults();
    bool onlyEdition = true;
    for (const json::Member& member : doc.members()) {
        const QString key = json::toQString(member.key);
        const json::Value& value = member.value;
        const Key* known = find(key);
        if (!known) return fail(QStringLiteral("unknown key %1").arg(quoted(key)));
        // An optional key counts as well: a file with just "edition" stays on the sandbox, but
        // adding "apiVersion" makes each needed key compulsory, and "dataRoot", the first of them
        // in the table, is then reported missing.
        if (known->kind != Kind::Edition) onlyEdition = false;
        const std::optional<QString> string = value.qstring();
        QString out;
        switch (known->kind) {
        case Kind::Number: {
            const std::optional<long long> number = value.integer();
            if (!value.isWholeNumber() || !number)
                return fail(QStringLiteral("%1 must be a whole number").arg(quoted(key)));
            out = QString::number(*number);
            break;
        }
        case Kind::Megabytes: {
            const std::optional<long long> number = value.integer();
            // Both ends are allowed: 1 and 4096 pass, 0 and 4097 fail.
            if (!value.isWholeNumber() || !number || *number < 1 || *number > 4096)
                return fail(QStringLiteral("%1 must be a whole number from 1 to 4096").arg(quoted(key)));
            out = QString::number(*number);
            break;
        }
        case Kind::Flag:
            if (!value.boolean()) return fail(QStringLiteral("%1 must be true or false").arg(quoted(key)));
            out = *value.boolean() ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case Kind::Edition:
            if (!string || (*string != QLatin1String("betting") && *string != QLatin1String("non-betting")))
                return fail(QStringLiteral("%1 must be \"betting\" or \"non-betting\"").arg(quoted(key)));
            out = *string;
            break;
        case Kind::Location: {
            LocationService::Status status;
            if (!string || !LocationService::parseStatus(*string, &status))
                return fail(
                    QStringLiteral("%1 must be \"stopped\", \"initializing\", \"running\" or \"failed\"")
                        .arg(quoted(key)));
            out = *string;
            break;
        }
        case Kind::Url:
            if (!string || (!string->startsWith(QLatin1String("http://")) &&
                            !string->startsWith(QLatin1String("https://"))))
                return fail(QStringLiteral("%1 must be an http or https URL").arg(quoted(key)));
            out = *string;
            break;
        case Kind::Text:
            if (!string) return fail(QStringLiteral("%1 must be a string").arg(quoted(key)));
            out = *string;
            break;
        case Kind::Hosts: {
            QStringList hosts;
            if (!value.isArray())
                return fail(QStringLiteral("%1 must be a list of host names").arg(quoted(key)));
            for (const json::Value& item : value.items()) {
                const std::optional<QString> host = item.qstring();
                if (!host || !isHostName(*host))
                    return fail(QStringLiteral("%1 must be a list of host names").arg(quoted(key)));
                // Lower case, because bookmakerHostAllowed() lowers the URL's host and then looks
                // for an exact match.
                hosts << host->toLower();
            }
            // Replaces the sandbox's list instead of adding to it; an empty array leaves no host
            // allowed.
            s.m_lists[key] = hosts;
            // Goes on to the next member, as `out` is empty for a list and must not reach
            // m_values.
            continue;
        }
        }
        // Goes by the key's name, not its kind, so a new key ending in "Root" falls under it too.
        if (key.endsWith(QLatin1String("Root")) && !out.endsWith(QLatin1Char('/')))
            return fail(QStringLiteral("%1 must end with \"/\"").arg(quoted(key)));
        // Counts UTF-8 bytes, not characters: 33 two-byte letters make 66 bytes and are refused. A
        // longer salt would otherwise only fail when SecureStore makes its key.
        if (key == QLatin1String("storeSalt") && out.toUtf8().size() > kLongestSalt)
            return fail(QStringLiteral("%1 must be at most %2 bytes").arg(quoted(key)).arg(kLongestSalt));
        s.m_values[key] = out;
    }
    // Only the sandbox may go without naming its hosts and keys; a deployment names each one.
    if (!onlyEdition)
        for (const Key& key : kKeys)
            if (key.need == Need::Needed && doc[key.name].isAbsent())
                return fail(QStringLiteral("%1 is missing").arg(quoted(QLatin1String(key.name))));
    return s;
}

// An unknown key gives an empty string, the same as a key set to nothing.
QString Settings::text(const QString& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? QString() : it->second;
}

int Settings::number(const QString& key) const {
    // toInt() gives 0 for a missing key or for text that is not a number.
    return text(key).toInt();
}
bool Settings::flag(const QString& key) const {
    // Only the exact text "true" counts; "True", "1" and a missing key read as false.
    return text(key) == QLatin1String("true");
}
QStringList Settings::list(const QString& key) const {
    auto it = m_lists.find(key);
    return it == m_lists.end() ? QStringList() : it->second;
}

bool Settings::bookmakerHostAllowed(const QString& url) const {
    // The URL's scheme, port and path play no part. A URL without a host is refused, and entries
    // given through setList() must already be in lower case to match.
    const QString host = QUrl(url).host().toLower();
    return !host.isEmpty() && list(QStringLiteral("bookmakerHosts")).contains(host);
}

// Walks the table, so the output has the table's order and includes each needed key, while a name
// put in by set() that the table lacks is left out.
QByteArray Settings::toJson() const {
    json::Writer w;
    w.beginObject();
    for (const Key& key : kKeys) {
        const QString name = QLatin1String(key.name);
        w.key(key.name);
        // Numbers and flags are written as JSON numbers and booleans, because parse() refuses them
        // as strings.
        switch (key.kind) {
        case Kind::Number:
        case Kind::Megabytes:
            w.value(static_cast<long long>(number(name)));
            break;
        case Kind::Flag:
            w.value(flag(name));
            break;
        case Kind::Hosts:
            w.beginArray();
            for (const QString& host : list(name))
                w.value(host);
            w.endArray();
            break;
        default:
            w.value(text(name));
            break;
        }
    }
    w.endObject();
    return QByteArray::fromStdString(w.text());
}

} // namespace hn
