#pragma once
// The keystore of the platform the app runs on, through QtKeychain: the Secret Service on a Linux
// desktop (the Keystore on Android and the Keychain on Apple systems, where QtKeychain serves those).
#include "platform/KeyStore.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace QKeychain {
class Job;
}

namespace hn {

class SystemKeyStore : public KeyStore {
  public:
    // `service` groups the app's secrets in the keystore; `timeoutSeconds` bounds each call.
    explicit SystemKeyStore(QString service, int timeoutSeconds = 20);
    Read read(const QString& name) override;
    Status write(const QString& name, const QByteArray& secret) override;
    Status remove(const QString& name) override;

    // Why the last call was Unavailable, for the log; never holds a secret.
    QString lastError() const { return m_lastError; }

  private:
    Status runHere(QKeychain::Job* job, const QString& name,
                   const std::function<void(QKeychain::Job&)>& take);
    Status run(const std::function<QKeychain::Job*()>& make, const QString& name,
               const std::function<void(QKeychain::Job&)>& take);
    QString m_service;
    int m_timeoutSeconds;
    QString m_lastError;
};

// The Secret Service's client library keeps what it has connected to the thread that first spoke
// to it: a call from another thread later waits out its time-out, or crashes. So every keystore
// call of the process is made on one thread of the keystore's own, started by the first call and
// stopped as the application ends. `work` runs there, after any work given before it.
void postToKeystoreThread(std::function<void()> work);

// Ends the keystore's thread, as the application does when it ends: what was given to it before
// runs first, for at most `grace` in all, so that a keystore that does not answer never holds the
// quit for its time-out. False when the grace ran out: the thread, still waiting, is left behind.
// A later call starts a thread afresh.
bool stopKeystoreThread(std::chrono::milliseconds grace = std::chrono::seconds(2));

// `work`'s result, ready once it has run on the keystore's thread; the caller goes on meanwhile.
template <typename T> std::future<T> onKeystoreThread(std::function<T()> work) {
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> result = promise->get_future();
    postToKeystoreThread([promise, work = std::move(work)] { promise->set_value(work()); });
    return result;
}

} // namespace hn
