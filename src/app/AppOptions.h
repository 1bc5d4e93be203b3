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
    QString settingsFile; // a deployment's settings; the sandbox's on 127.0.0.1:8080 when empty
    bool quiet = false;

    // Parses the command line; on a bad argument returns nothing and sets `error`.
    static std::optional<AppOptions> parse(const QStringList& arguments, QString* error);
    static QString usage();
};

} // namespace hn
