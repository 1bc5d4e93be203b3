/*
 * Runs the sandbox as a child process and blocks the caller while it waits on it. `start` reads
 * the child's output until a line gives the root address, and `control` builds its addresses on
 * that root, so `start` must have succeeded first. The child lives until the destructor ends it,
 * also after a `start` that timed out.
 */
#include "SandboxProcess.h"

#include <csignal>
#include <sys/prctl.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

SandboxProcess::~SandboxProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(2000)) m_process.kill();
        m_process.waitForFinished(1000);
    }
}

bool SandboxProcess::start(const QString& binary, const QStringList& arguments, QString* error) {
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A driver that dies (a sanitizer's report, a crash) must not leave its sandbox holding the test
    // runner's output open.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The parent-death signal is tied to the thread that makes this call, so that thread has to
    // live as long as the sandbox is needed.
    m_process.start(binary, QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
    if (!m_process.waitForStarted(5000)) {
        *error = QStringLiteral("the sandbox did not start: %1").arg(binary);
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    while (timer.elapsed() < 10000) {
        m_process.waitForReadyRead(100);
        out += m_process.readAllStandardOutput();
        // A read may end in mid-line, so `out` keeps the remainder; each pass takes one line off
        // the front and drops it unless it is the ready line.
        const int end = out.indexOf('\n');
        if (end >= 0) {
            const QByteArray line = out.left(end).trimmed();
            if (line.startsWith("ready ")) {
                m_root = QString::fromUtf8(line.mid(6));
                if (!m_root.endsWith(QLatin1Char('/'))) m_root += QLatin1Char('/');
                return true;
            }
            out.remove(0, end + 1);
        }
        if (m_process.state() == QProcess::NotRunning) break;
    }
    *error = QStringLiteral("the sandbox never said it was ready");
    return false;
}

bool SandboxProcess::control(const QByteArray& method, const QString& path, const QByteArray& body,
                             QByteArray* reply, QString* error) {
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(m_root + QStringLiteral("_control/") + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply* r = manager.sendCustomRequest(request, method, body);
    // The nested loop also delivers the calling thread's other events, so timers and app code may
    // run before this call returns.
    QEventLoop loop;
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    // Without an HTTP answer (connection refused, ten seconds gone) the attribute is unset and the
    // status reads 0, which fails the range check below.
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    *reply = r->readAll();
    r->deleteLater();
    if (status < 200 || status >= 300) {
        *error =
            QStringLiteral("sandbox %1 %2 answered %3: %4")
                .arg(QString::fromUtf8(method), path, QString::number(status), QString::fromUtf8(*reply));
        return false;
    }
    return true;
}
