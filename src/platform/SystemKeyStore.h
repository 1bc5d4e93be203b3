#pragma once
// The keystore of the platform the app runs on, through QtKeychain: the Secret Service on a Linux
// desktop (the Keystore on Android and the Keychain on Apple systems, where QtKeychain serves those).
#include "platform/KeyStore.h"

#include <functional>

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
    Status run(QKeychain::Job* job, const QString& name, const std::function<void(QKeychain::Job&)>& take);
    QString m_service;
    int m_timeoutSeconds;
    QString m_lastError;
};

} // namespace hn
