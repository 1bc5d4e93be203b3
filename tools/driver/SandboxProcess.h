#pragma once
// Starts the local sandbox on a free port and talks to its control interface.
#include <QByteArray>
#include <QProcess>
#include <QString>

class SandboxProcess {
  public:
    ~SandboxProcess();
    // Starts the binary and waits for its "ready URL" line; false with `error` set when it does not come.
    bool start(const QString& binary, const QStringList& arguments, QString* error);
    QString root() const { return m_root; }
    // A control call; returns the reply body, or nothing with `error` set.
    bool control(const QByteArray& method, const QString& path, const QByteArray& body, QByteArray* reply,
                 QString* error);

  private:
    QProcess m_process;
    QString m_root;
};
