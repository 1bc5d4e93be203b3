/*
 * Turns a race-list reply into rows, and rows into file paths that stay inside the capture folder.
 * Each path part is cleaned on its own, then the joined path is checked against the folder.
 * Recordings lie in a work folder beneath it until they are renamed onto a race's video path or
 * deleted. The folder text must end in "/", as paths are built by plain joining.
 */
#include "CaptureList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace hn::capture {

namespace {

QString text(const QJsonObject& row, const char* key) {
    const QJsonValue v = row.value(QLatin1String(key));
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toDouble());
    return {};
}

// One path part made from feed text: separators become "_", and a part that is only dots names
// no file of ours.
std::optional<QString> part(QString s) {
    s.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    s.remove(QChar(0));
    if (s.trimmed().isEmpty() || s.count(QLatin1Char('.')) == s.size()) return std::nullopt;
    return s;
}

bool inside(const QString& folder, const QString& path) {
    // cleanPath resolves ".." before the comparison, and the closing "/" keeps a sibling out:
    // "C:/Video2/x" does not start with "C:/Video/".
    const QString root = QDir::cleanPath(QDir(folder).absolutePath()) + QLatin1Char('/');
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root);
}

} // namespace

std::vector<CaptureRow> readRaceList(const QByteArray& reply) {
    std::vector<CaptureRow> rows;
    // A reply that does not parse gives a null document, whose empty object yields an empty array,
    // so no rows and no error.
    const QJsonDocument doc = QJsonDocument::fromJson(reply);
    for (const QJsonValue& v : doc.object().value(QLatin1String("races")).toArray()) {
        const QJsonObject r = v.toObject();
        // The fields are all strings filled by position, so a swap here or in CaptureRow still
        // compiles.
        rows.push_back({text(r, "race_date"), text(r, "race_id"), text(r, "time"), text(r, "course"),
                        text(r, "title"), text(r, "course_short"), text(r, "surface"),
                        text(r, "course_direction")});
    }
    return rows;
}

std::optional<QString> dateFolder(const QString& folder, const CaptureRow& row) {
    const std::optional<QString> date =
        part(QString(row.raceDate).replace(QLatin1Char(' '), QLatin1Char('_')));
    if (!date) return std::nullopt;
    const QString path = folder + *date;
    return inside(folder, path) ? std::optional(path) : std::nullopt;
}

std::optional<QString> videoFile(const QString& folder, const CaptureRow& row) {
    const std::optional<QString> date = dateFolder(folder, row);
    // "14:30" at "Kempton Park" becomes "14_30_KEMPTON_PARK.mp4" in the date's folder; Windows
    // allows no ":" in a file name.
    const std::optional<QString> time = part(QString(row.time).replace(QLatin1Char(':'), QLatin1Char('_')));
    const std::optional<QString> course =
        part(row.course.toUpper().replace(QLatin1Char(' '), QLatin1Char('_')));
    if (!date || !time || !course) return std::nullopt;
    const QString path =
        *date + QLatin1Char('/') + *time + QLatin1Char('_') + *course + QStringLiteral(".mp4");
    return inside(folder, path) ? std::optional(path) : std::nullopt;
}

QString workFolder(const QString& folder) {
    return folder + QStringLiteral("Work");
}

QStringList recordings(const QString& folder) {
    QStringList found;
    const QDir work(workFolder(folder));
    for (const QFileInfo& f : work.entryInfoList(QDir::Files))
        if (f.absoluteFilePath().contains(QLatin1String("Video"))) found << f.absoluteFilePath();
    return found;
}

void clearWorkFolder(const QString& folder) {
    for (const QString& f : recordings(folder))
        QFile::remove(f);
}

bool renameRecording(const QString& folder, const QString& fileName) {
    bool moved = false;
    for (const QString& f : recordings(folder)) {
        // QFile::rename will not overwrite, so an earlier video of the same race has to go first.
        QFile::remove(fileName);
        moved = QFile::rename(f, fileName) || moved;
    }
    return moved;
}

std::optional<int> CaptureAllRun::next(int rowCount) {
    if (!m_active) return std::nullopt;
    // With two rows the calls give 0, 1, then none, and stay none until begin() is called again.
    if (m_next >= rowCount) {
        m_active = false;
        return std::nullopt;
    }
    return m_next++;
}

} // namespace hn::capture
