#pragma once
// Application log at three levels; keeps the recent lines in memory so tests can read them.
#include <QString>
#include <QStringList>

namespace hn {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    static void info(const QString& message) { write(LogLevel::Info, message); }
    static void warning(const QString& message) { write(LogLevel::Warning, message); }
    static void error(const QString& message) { write(LogLevel::Error, message); }
    static void write(LogLevel level, const QString& message);

    // The most recent lines, oldest first, each prefixed by its level.
    static QStringList recent();
    static void clearRecent();
    // When false, lines are kept in memory only (tests, quiet runs).
    static void setEcho(bool echo);
};

} // namespace hn
