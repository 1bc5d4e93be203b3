#include "platform/SystemKeyStore.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <qt6keychain/keychain.h>

namespace hn {
namespace {

// The keystore's thread and an object living there, to which work is posted. `running` and
// `quitWhenIdle` are touched on that thread only: a call waits in an event loop of its own, where
// later work and the stop may run inside it, so the thread ends only once no work is running.
struct KeystoreThread {
    QThread thread;
    QObject context;
    int running = 0;
    bool quitWhenIdle = false;
    // Set once the stop has stopped waiting: what is still queued is dropped.
    std::atomic<bool> leftBehind = false;

    std::function<void()> counted(std::function<void()> work) {
        return [this, work = std::move(work)] {
            if (leftBehind) return;
            ++running;
            work();
            if (--running == 0 && quitWhenIdle) thread.quit();
        };
    }
};

QMutex keystoreMutex;
KeystoreThread* keystore = nullptr;

void stopAsTheApplicationEnds() {
    (void)stopKeystoreThread();
}

KeystoreThread* keystoreThread() {
    QMutexLocker lock(&keystoreMutex);
    if (!keystore) {
        keystore = new KeystoreThread;
        keystore->thread.setObjectName(QStringLiteral("keystore"));
        keystore->context.moveToThread(&keystore->thread);
        keystore->thread.start();
        qAddPostRoutine(stopAsTheApplicationEnds);
    }
    return keystore;
}

} // namespace

bool stopKeystoreThread(std::chrono::milliseconds grace) {
    KeystoreThread* gone = nullptr;
    {
        QMutexLocker lock(&keystoreMutex);
        std::swap(gone, keystore);
    }
    if (!gone) return true;
    // Work given before runs to its end first, a write the user confirmed among it. A call that a
    // silent keystore holds would end only by its time-out: the thread is then left behind to end
    // by itself, or with the process.
    QMetaObject::invokeMethod(
        &gone->context,
        [gone] {
            if (gone->running == 0)
                gone->thread.quit();
            else
                gone->quitWhenIdle = true;
        },
        Qt::QueuedConnection);
    if (!gone->thread.wait(QDeadlineTimer(grace))) {
        gone->leftBehind = true;
        Log::warning(QStringLiteral("Keystore: no answer as the app ends; not waiting for it"));
        return false;
    }
    delete gone;
    return true;
}

void postToKeystoreThread(std::function<void()> work) {
    KeystoreThread* target = keystoreThread();
    QMetaObject::invokeMethod(&target->context, target->counted(std::move(work)), Qt::QueuedConnection);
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
    KeystoreThread* target = keystoreThread();
    if (QThread::currentThread() == &target->thread) return runHere(make(), name, take);
    Status status = Status::Unavailable;
    QMetaObject::invokeMethod(&target->context,
                              target->counted([&] { status = runHere(make(), name, take); }),
                              Qt::BlockingQueuedConnection);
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
