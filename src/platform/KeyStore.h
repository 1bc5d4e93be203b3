#pragma once
// The platform's keystore, where secrets that must not lie in the profile are kept: one secret by
// name, read, written or deleted. A desktop keeps them in the Secret Service; a phone's keystore
// plugs in behind the same calls. The calls answer before they return: the app asks only while it
// starts.
#include <QByteArray>
#include <QString>

namespace hn {

class KeyStore {
  public:
    enum class Status {
        Ok,
        NotFound,    // the keystore answered: no secret of that name
        Unavailable, // no keystore answered, or it refused
    };
    struct Read {
        Status status = Status::Unavailable;
        QByteArray secret;
    };

    virtual ~KeyStore() = default;
    virtual Read read(const QString& name) = 0;
    virtual Status write(const QString& name, const QByteArray& secret) = 0;
    // Ok also when there was nothing to delete.
    virtual Status remove(const QString& name) = 0;
};

} // namespace hn
