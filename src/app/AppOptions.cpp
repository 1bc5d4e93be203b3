/*
 * Turns the command line into options, reading left to right and stopping at the first argument it
 * can't use; a later repeat of an option overrides the earlier one.
 */
#include "app/AppOptions.h"

#include <QRegularExpression>

namespace hn {

QString AppOptions::usage() {
    return QStringLiteral("usage: hoofnote [--betting] [--landscape] [--size WxH] [--profile DIR] "
                          "[--settings FILE] [--quiet]");
}

std::optional<AppOptions> AppOptions::parse(const QStringList& arguments, QString* error) {
    AppOptions o;
    auto fail = [error](const QString& message) {
        if (error) *error = message;
        return std::optional<AppOptions>();
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Steps `i` onto the value, so the loop's own increment then passes it. With nothing left
        // it gives an empty string, which every caller below rejects.
        auto value = [&]() -> QString { return i + 1 < arguments.size() ? arguments[++i] : QString(); };
        if (a == QLatin1String("--betting")) {
            o.betting = true;
        } else if (a == QLatin1String("--landscape")) {
            o.landscape = true;
        } else if (a == QLatin1String("--quiet")) {
            o.quiet = true;
        } else if (a == QLatin1String("--size")) {
            const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(value());
            if (!m.hasMatch()) return fail(QStringLiteral("--size takes WxH, such as 390x844"));
            o.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        } else if (a == QLatin1String("--profile")) {
            o.profileDir = value();
            if (o.profileDir.isEmpty()) return fail(QStringLiteral("--profile takes a folder"));
        } else if (a == QLatin1String("--settings")) {
            o.settingsFile = value();
            if (o.settingsFile.isEmpty()) return fail(QStringLiteral("--settings takes a file"));
        } else {
            // Both texts go into one `arg` call, so a "%2" typed in the argument itself is not
            // filled in.
            return fail(QStringLiteral("unknown argument %1\n%2").arg(a, usage()));
        }
    }
    // Done after the loop so that the order of `--landscape` and `--size` doesn't matter: the
    // default 390x844 becomes 844x390, while 900x400 stays.
    if (o.landscape && o.size.width() < o.size.height()) o.size.transpose();
    return o;
}

} // namespace hn
