#pragma once
// The configuration feed: its reading into plain values, and the writing of those values into the
// shared state. A feed that is not what the format says is refused whole.
#include "platform/Http.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <map>
#include <optional>

namespace hn {

class SingletonDataClass;

struct SplashButton {
    QString buttonStyle, buttonText, actionCall, targetUrl, textColour;
    // A caption of exactly "Privacy Policy" makes the button the privacy action.
    bool privacy() const { return buttonText == QLatin1String("Privacy Policy"); }
};

struct SplashEntry {
    QString imageUrl, appModel, appVersion, splashType;
    double timeToShow = 0;
    QList<SplashButton> buttons;
    bool interactive() const { return splashType == QLatin1String("interactive"); }
};

struct ConsentItem {
    QString privacyStatement, version, showYN;
};

using TextMap = std::map<QString, QString>;

struct ConfigDocument {
    std::optional<ConsentItem> gdpr;
    std::optional<int> defaultDay;
    std::optional<TextMap> zelkoUrls;
    std::optional<QList<SplashEntry>> splashSavedCredentials, splashUnsavedCredentials;
    int splashSavedCredentialsFrequency = 0;
    int splashUnsavedCredentialsFrequency = 0;
    int splashNonBettingFrequency = 0;
    std::optional<TextMap> hfn;
    std::optional<QString> paddockUrl, postcodeLookupUrl;
    std::optional<QVariantMap> cardKey;
    int keyBackgroundIndexCount = 0;
    QString headingImage, keyBackgroundImage;
};

class ConfigurationFeed {
  public:
    // The request path under the data service's web root, by edition.
    static QString Path(bool nonBetting);
    // The configuration's GET under `dataRoot`, with its headers: one request, wherever it is sent from.
    static HttpRequest Request(const QString& dataRoot, bool nonBetting);
    // Reads a reply; nothing, with `error` set, when the reply is not a configuration document.
    static std::optional<ConfigDocument> Parse(const QByteArray& body, QString* error);
    // The bookmaker URL item: the map and the nine fields copied from it.
    static void ApplyZelkoUrls(SingletonDataClass& data, const TextMap& item);
    // The product item's fourteen images and links.
    static void ApplyHfn(SingletonDataClass& data, const TextMap& item);
};

} // namespace hn
