/*
 * Runs each journey through the driver program as a separate process and counts its requests
 * against a hand-written list. measureRequests goes through the folder: readNeeds parses the list,
 * play runs the journey and gets the log, and matchRequests compares the two. A journey that fails
 * on the way is kept in the result, marked, and requestsRatio then refuses to give a figure for
 * the whole set.
 */
#include "Requests.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace bench {

bool Need::matches(const QString& requestMethod, const QString& target) const {
    if (requestMethod != method) return false;
    if (address.endsWith(QLatin1Char('*'))) return target.startsWith(address.chopped(1));
    return target == address;
}

// Adds to `needs` as it goes, so after a failure the entries from earlier lines are still there.
// "GET /races 2" becomes a need with count 2, and "GET /races" one with count 1. Blank and comment
// lines are skipped but still numbered, so the number in the error is the line's place in the
// file.
bool readNeeds(const QString& text, std::vector<Need>* needs, QString* error) {
    static const QRegularExpression line(QStringLiteral("^(\\S+)\\s+(\\S+)(?:\\s+(\\d+))?$"));
    int number = 0;
    for (QString l : text.split(QLatin1Char('\n'))) {
        ++number;
        l = l.trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#'))) continue;
        const QRegularExpressionMatch m = line.match(l);
        // toInt() gives 0 for a number too large for an int, so such a count is refused along with
        // a written 0.
        if (!m.hasMatch() || (m.hasCaptured(3) && m.captured(3).toInt() < 1))
            return *error = QStringLiteral("line %1: %2").arg(number).arg(l), false;
        needs->push_back({m.captured(1), m.captured(2), m.hasCaptured(3) ? m.captured(3).toInt() : 1});
    }
    return true;
}

JourneyRequests matchRequests(const std::vector<Need>& needs,
                              const std::vector<std::pair<QString, QString>>& seen) {
    JourneyRequests out;
    std::vector<int> left;
    for (const Need& n : needs) {
        left.push_back(n.count);
        out.needed += n.count;
    }
    for (const auto& [method, target] : seen) {
        ++out.seen;
        bool used = false;
        // The order of the list matters when a starred address overlaps a plain one. With "/a*"
        // listed before "/a", one of each, a request for /a uses up the star; a following /ab then
        // counts as extra and "/a" as missing. List the plain address first.
        for (std::size_t i = 0; i < needs.size() && !used; ++i)
            if (left[i] > 0 && needs[i].matches(method, target)) --left[i], used = true;
        if (!used) out.extra << method + QLatin1Char(' ') + target;
    }
    // The figures are what is left over and what was asked for: "(1 of 2)" means that one of two
    // requests did not come.
    for (std::size_t i = 0; i < needs.size(); ++i)
        if (left[i] > 0)
            out.missing << QStringLiteral("%1 %2 (%3 of %4)")
                               .arg(needs[i].method, needs[i].address)
                               .arg(left[i])
                               .arg(needs[i].count);
    return out;
}

namespace {

// A file that does not open reads as empty text. For a list of needs that means no needs, which
// measureRequests treats as a failure.
QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Plays the journey and returns the sandbox's request log as (method, target) pairs; false when the
// journey failed or printed no log.
bool play(const QString& driver, const QString& journey, std::vector<std::pair<QString, QString>>* requests) {
    // As scripts/drive does: a first line "# args: ..." gives the journey's options.
    QStringList arguments;
    static const QRegularExpression args(QStringLiteral("^# args: (.*)$"));
    const QRegularExpressionMatch m = args.match(journey.section(QLatin1Char('\n'), 0, 0));
    // Split at spaces alone, with no quoting, so an option cannot contain a space.
    if (m.hasMatch()) arguments = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(driver, arguments);
    // The log is asked for after the journey's last line, so it covers the whole journey. The
    // newline in front keeps the command on its own line when the file does not end with one, and
    // closing the channel tells the driver that no more input will come.
    process.write((journey + QStringLiteral("\nsandbox GET requests\n")).toUtf8());
    process.closeWriteChannel();
    // Waits up to 300000 ms, five minutes. A driver that did not start fails here too, and one
    // still running is killed when `process` is destroyed.
    if (!process.waitForFinished(300000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s", process.readAllStandardError().constData());
        return false;
    }
    QByteArray log;
    // The log is recognised by how its line begins, and the last such line wins. That beginning
    // also ensures the key is there for the lookups on the const document below.
    for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
        if (line.startsWith("{\"requests\"")) log = line;
    if (log.isEmpty()) return false;
    // Exceptions are turned off for the parse, so broken JSON gives a discarded value, which is
    // tested next.
    const auto doc = nlohmann::json::parse(log.toStdString(), nullptr, false);
    if (doc.is_discarded() || !doc["requests"].is_array()) return false;
    for (const auto& r : doc["requests"])
        requests->emplace_back(QString::fromStdString(r.value("method", std::string())),
                               QString::fromStdString(r.value("target", std::string())));
    return true;
}

} // namespace

std::vector<JourneyRequests> measureRequests(const QString& driver, const QString& folder) {
    std::vector<JourneyRequests> out;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.journey")}, QDir::Files, QDir::Name)) {
        // "evening.journey" gives "evening", whose list is then looked for as "evening.needs".
        const QString name = file.chopped(int(qstrlen(".journey")));
        std::vector<Need> needs;
        QString error;
        if (!readNeeds(readText(dir.filePath(name + QStringLiteral(".needs"))), &needs, &error) ||
            needs.empty()) {
            std::fprintf(stderr, "%s.needs: %s\n", qPrintable(name), qPrintable(error));
            out.push_back({.name = name, .failed = true});
            continue;
        }
        std::vector<std::pair<QString, QString>> seen;
        if (!play(driver, readText(dir.filePath(file)), &seen)) {
            std::fprintf(stderr, "%s: the journey failed\n", qPrintable(name));
            out.push_back({.name = name, .failed = true});
            continue;
        }
        JourneyRequests r = matchRequests(needs, seen);
        r.name = name;
        out.push_back(r);
    }
    return out;
}

// Sums before dividing, so long journeys weigh more: 3 requests for 2 needed and 4 for 4 give 7 /
// 6, about 1.17, not the mean of 1.5 and 1.
double requestsRatio(const std::vector<JourneyRequests>& journeys) {
    int seen = 0, needed = 0;
    for (const JourneyRequests& j : journeys) {
        if (j.failed || !j.missing.isEmpty()) return -1;
        seen += j.seen;
        needed += j.needed;
    }
    return needed > 0 ? double(seen) / needed : -1;
}

} // namespace bench
