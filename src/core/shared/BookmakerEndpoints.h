#pragma once
// Bookmaker endpoints, fixed bookmaker values and outside links of the shared state. The defaults are
// filled from the deployment's settings; the configuration feed replaces most of them.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <map>
#include <optional>

namespace hn {

struct BookmakerEndpoints {
    QString SignInUrl;
    QString SignOutUrl;
    QString BetPlacementSession;
    QString BuildBets;
    QString PlaceBets;
    QString WalletBalance;
    QString BetHistory;
    QString ForgottenPassword;
    QString ProductionZelkoOpenAccountURL;
    QString BetPlatformProdURL;
    QString BetPlatformUATURL;
    QString BetPlatformStageURL;
    // The first item of the configuration's bookmaker URL list, unset until the configuration is read.
    std::optional<std::map<QString, QString>> zelkoURLDic;
    QString APIKey;
    QString Content_Type = QStringLiteral("application/xml");
    QString ZelkoVPNServerIP;
    QString ZelkoPhoneNo;
    QString ZelkoWebSite;
    QString zelkoComplianceGameStopBtnLink;
    QString zelkoComplianceWhenTheFunStopBtnLink;
    QString apdroidAppUrl;
    // The hosts the bookmaker's API may be reached at, from the settings; the configuration's
    // addresses on any other host are not taken.
    QStringList bookmakerHosts;

    bool bookmakerHostAllowed(const QString& url) const {
        const QString host = QUrl(url).host().toLower();
        return !host.isEmpty() && bookmakerHosts.contains(host);
    }

    // A key of `zelkoURLDic`; null when the dictionary is unset or lacks the key.
    QString zelkoUrl(const QString& key) const {
        if (!zelkoURLDic) return {};
        auto found = zelkoURLDic->find(key);
        return found == zelkoURLDic->end() ? QString() : found->second;
    }
};

} // namespace hn
