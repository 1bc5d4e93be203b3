#pragma once
// What `scripts/run` and `scripts/drive` pass to the app.
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace hn {

struct AppOptions {
    bool betting = false;
    bool landscape = false;
    QSize size{390, 844};
    QString profileDir;   // where preferences live; a temporary folder when empty
    QString settingsFile; // a deployment's settings; the sandbox's defaults when empty
    QString sandboxRoot;  // the local sandbox, replacing "{sandbox}" in settings
    bool quiet = false;

    // Parses the command line; on a bad argument returns nothing and sets `error`.
    static std::optional<AppOptions> parse(const QStringList& arguments, QString* error);
    static QString usage();
};

} // namespace hn
