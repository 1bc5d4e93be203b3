#include "platform/SystemKeyStore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace hn {

// Runs a job to its end, or to the time-out, in a local event loop, and reads its outcome (and what
// `take` wants of it) as it finishes. The job deletes itself once it has finished, also when that is
// after the wait.
KeyStore::Status SystemKeyStore::run(QKeychain::Job* job, const QString& name,
                                     const std::function<void(QKeychain::Job&)>& take) {
    job->setKey(name);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    Status status = Status::Unavailable;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        switch (done->error()) {
        case QKeychain::NoError:
            status = Status::Ok;
            if (take) take(*done);
            break;
        case QKeychain::EntryNotFound:
            status = Status::NotFound;
            break;
        default:
            m_lastError = done->errorString();
            break;
        }
        loop.quit();
    });
    QTimer::singleShot(m_timeoutSeconds * 1000, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) loop.exec();
    if (!finished) m_lastError = QStringLiteral("no answer within %1 s").arg(m_timeoutSeconds);
    return status;
}

SystemKeyStore::SystemKeyStore(QString service, int timeoutSeconds)
    : m_service(std::move(service)), m_timeoutSeconds(timeoutSeconds) {}

KeyStore::Read SystemKeyStore::read(const QString& name) {
    Read read;
    read.status = run(new QKeychain::ReadPasswordJob(m_service), name, [&](QKeychain::Job& job) {
        read.secret = static_cast<QKeychain::ReadPasswordJob&>(job).binaryData();
    });
    return read;
}

KeyStore::Status SystemKeyStore::write(const QString& name, const QByteArray& secret) {
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setBinaryData(secret);
    const Status status = run(job, name, {});
    // Writing never finds nothing.
    return status == Status::NotFound ? Status::Unavailable : status;
}

KeyStore::Status SystemKeyStore::remove(const QString& name) {
    const Status status = run(new QKeychain::DeletePasswordJob(m_service), name, {});
    return status == Status::NotFound ? Status::Ok : status;
}

} // namespace hn
