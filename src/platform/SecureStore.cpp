#include "platform/SecureStore.h"

#include "platform/Log.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <sodium.h>

namespace hn {
namespace {
constexpr char kMagic[] = "HNS1";

bool writePrivate(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(data);
    return file.commit();
}
} // namespace

SecureStore::SecureStore(QString path, QByteArray password, QByteArray salt)
    : m_path(std::move(path)), m_password(std::move(password)), m_salt(std::move(salt)) {
    if (sodium_init() < 0) Log::error(QStringLiteral("SecureStore: libsodium did not start"));
}

// A fast keyed hash of password and salt; the password itself is a random or deployment secret.
QByteArray SecureStore::key() const {
    QByteArray key(crypto_secretbox_KEYBYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(key.data()), size_t(key.size()),
                       reinterpret_cast<const unsigned char*>(m_password.constData()),
                       size_t(m_password.size()), reinterpret_cast<const unsigned char*>(m_salt.constData()),
                       size_t(m_salt.size()));
    return key;
}

bool SecureStore::load() {
    m_values.clear();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    const int header = int(sizeof kMagic - 1) + int(crypto_secretbox_NONCEBYTES);
    if (data.size() < header + int(crypto_secretbox_MACBYTES) || !data.startsWith(kMagic)) return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(data.constData() + sizeof kMagic - 1);
    const QByteArray sealed = data.mid(header);
    QByteArray plain(sealed.size() - int(crypto_secretbox_MACBYTES), '\0');
    const QByteArray k = key();
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   reinterpret_cast<const unsigned char*>(sealed.constData()),
                                   size_t(sealed.size()), nonce,
                                   reinterpret_cast<const unsigned char*>(k.constData())) != 0)
        return false;
    QDataStream in(plain);
    QMap<QString, QString> values;
    in >> values;
    if (in.status() != QDataStream::Ok) return false;
    m_values = values;
    return true;
}

bool SecureStore::save() const {
    QByteArray plain;
    {
        QDataStream out(&plain, QIODevice::WriteOnly);
        out << m_values;
    }
    QByteArray nonce(crypto_secretbox_NONCEBYTES, '\0');
    randombytes_buf(nonce.data(), size_t(nonce.size()));
    QByteArray sealed(plain.size() + int(crypto_secretbox_MACBYTES), '\0');
    const QByteArray k = key();
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(sealed.data()),
                          reinterpret_cast<const unsigned char*>(plain.constData()), size_t(plain.size()),
                          reinterpret_cast<const unsigned char*>(nonce.constData()),
                          reinterpret_cast<const unsigned char*>(k.constData()));
    sodium_memzero(plain.data(), size_t(plain.size()));
    return writePrivate(m_path, QByteArray(kMagic) + nonce + sealed);
}

bool SecureStore::loadOrCreateSecret(const QString& keyFile, QByteArray& password, QByteArray& salt) {
    if (sodium_init() < 0) return false;
    QFile file(keyFile);
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> parts = file.readAll().trimmed().split('\n');
        if (parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty()) {
            password = QByteArray::fromHex(parts[0]);
            salt = QByteArray::fromHex(parts[1]);
            return true;
        }
    }
    password = QByteArray(20, '\0');
    salt = QByteArray(12, '\0');
    randombytes_buf(password.data(), size_t(password.size()));
    randombytes_buf(salt.data(), size_t(salt.size()));
    return writePrivate(keyFile, password.toHex() + '\n' + salt.toHex() + '\n');
}

} // namespace hn
