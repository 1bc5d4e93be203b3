#include "platform/SystemKeyStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace hn {
namespace {

// The keystore's thread and an object living there, to which work is posted.
struct KeystoreThread {
    QThread thread;
    QObject context;
};

QMutex keystoreMutex;
KeystoreThread* keystore = nullptr;

void stopKeystoreThread() {
    KeystoreThread* gone = nullptr;
    {
        QMutexLocker lock(&keystoreMutex);
        std::swap(gone, keystore);
    }
    if (!gone) return;
    // A call still waiting on the keystore ends by its time-out; work posted after it is dropped.
    gone->thread.quit();
    gone->thread.wait();
    delete gone;
}

QObject* keystoreContext() {
    QMutexLocker lock(&keystoreMutex);
    if (!keystore) {
        keystore = new KeystoreThread;
        keystore->thread.setObjectName(QStringLiteral("keystore"));
        keystore->context.moveToThread(&keystore->thread);
        keystore->thread.start();
        qAddPostRoutine(stopKeystoreThread);
    }
    return &keystore->context;
}

} // namespace

void postToKeystoreThread(std::function<void()> work) {
    QMetaObject::invokeMethod(keystoreContext(), std::move(work), Qt::QueuedConnection);
}

// Runs a job to its end, or to the time-out, in a local event loop, and reads its outcome (and what
// `take` wants of it) as it finishes. The job deletes itself once it has finished, also when that is
// after the wait.
KeyStore::Status SystemKeyStore::runHere(QKeychain::Job* job, const QString& name,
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

// On the keystore's thread, where the job is made and run; a caller on another thread waits for it.
KeyStore::Status SystemKeyStore::run(const std::function<QKeychain::Job*()>& make, const QString& name,
                                     const std::function<void(QKeychain::Job&)>& take) {
    QObject* context = keystoreContext();
    if (QThread::currentThread() == context->thread()) return runHere(make(), name, take);
    Status status = Status::Unavailable;
    QMetaObject::invokeMethod(
        context, [&] { status = runHere(make(), name, take); }, Qt::BlockingQueuedConnection);
    return status;
}

SystemKeyStore::SystemKeyStore(QString service, int timeoutSeconds)
    : m_service(std::move(service)), m_timeoutSeconds(timeoutSeconds) {}

KeyStore::Read SystemKeyStore::read(const QString& name) {
    Read read;
    const auto make = [this]() -> QKeychain::Job* { return new QKeychain::ReadPasswordJob(m_service); };
    read.status = run(make, name, [&](QKeychain::Job& job) {
        read.secret = static_cast<QKeychain::ReadPasswordJob&>(job).binaryData();
    });
    return read;
}

KeyStore::Status SystemKeyStore::write(const QString& name, const QByteArray& secret) {
    const auto make = [&]() -> QKeychain::Job* {
        auto* job = new QKeychain::WritePasswordJob(m_service);
        job->setBinaryData(secret);
        return job;
    };
    const Status status = run(make, name, {});
    // Writing never finds nothing.
    return status == Status::NotFound ? Status::Unavailable : status;
}

KeyStore::Status SystemKeyStore::remove(const QString& name) {
    const auto make = [this]() -> QKeychain::Job* { return new QKeychain::DeletePasswordJob(m_service); };
    const Status status = run(make, name, {});
    return status == Status::NotFound ? Status::Ok : status;
}

} // namespace hn
