#pragma once
// Build and edition settings of the shared state, fixed when it is built.
#include <QString>

namespace hn {

struct BuildSettings {
    // Endpoint family: 6 production, 3 the older paths, 4 test, anything else stage.
    int APIVERSION = 6;
    // Bookmaker web pages and registration come from the test or stage environment.
    bool UseTestZelkoData = false;
    QString AppVersion = QStringLiteral("2.78");
    QString AppVersionDisplay = QStringLiteral("App version: v2.78");
    // True in the non-betting edition.
    bool IsAndroidNonBetting = true;
};

} // namespace hn
