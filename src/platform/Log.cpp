/*
 * Formats each line before taking the mutex, then keeps and echoes it under that one lock, so
 * stderr shows lines in the order they are kept. The lock also covers the echo flag. Readers get a
 * copy of the list, which later writes leave alone.
 */
#include "platform/Log.h"

#include <QMutex>
#include <cstdio>
#include <deque>

namespace hn {
namespace {
constexpr std::size_t kKept = 2000;
QMutex mutex;
std::deque<QString> lines;
bool echo = true;

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}
} // namespace

void Log::write(LogLevel level, const QString& message) {
    const QString line = QStringLiteral("%1: %2").arg(QLatin1String(levelName(level)), message);
    QMutexLocker lock(&mutex);
    lines.push_back(line);
    // The 2001st line pushes out the oldest.
    if (lines.size() > kKept) lines.pop_front();
    if (echo) std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

QStringList Log::recent() {
    QMutexLocker lock(&mutex);
    return QStringList(lines.begin(), lines.end());
}

void Log::clearRecent() {
    QMutexLocker lock(&mutex);
    lines.clear();
}

void Log::setEcho(bool on) {
    QMutexLocker lock(&mutex);
    echo = on;
}

} // namespace hn
