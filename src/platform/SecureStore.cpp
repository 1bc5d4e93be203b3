/*
 * Holds a map of strings in memory and moves it to and from one sealed file. Opening derives the
 * key from password and salt; loading and saving refuse to work until that has succeeded, and an
 * empty m_error is the sign that it has. The file holds the magic bytes, a nonce and the sealed
 * map, so reader and writer must change together.
 */
#include "platform/SecureStore.h"

#include "platform/Log.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <sodium.h>

namespace hn {
namespace {
constexpr char kMagic[] = "HNS1";

// Reports a failed write too: QSaveFile remembers it and commit() then returns false, leaving the
// earlier file in place.
bool writePrivate(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(data);
    return file.commit();
}

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}
unsigned char* bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}
} // namespace

SecureStore::SecureStore(QString path, QByteArray password, QByteArray salt) {
    open(std::move(path), std::move(password), std::move(salt));
}

SecureStore::SecureStore() : m_error(QStringLiteral("the encrypted store is not open")) {}

// The key is a fast keyed hash of password and salt (the salt is the hash's key, so at most 64
// bytes); the password itself is a random or deployment secret.
void SecureStore::open(QString path, QByteArray password, QByteArray salt) {
    // The old key is wiped before clear() lets go of its memory; afterwards it could no longer be
    // reached.
    if (!m_key.isEmpty()) sodium_memzero(m_key.data(), size_t(m_key.size()));
    m_key.clear();
    m_values.clear();
    m_error.clear();
    m_path = std::move(path);
    if (sodium_init() < 0) {
        m_error = QStringLiteral("the encrypted store cannot start libsodium");
    } else {
        m_key = QByteArray(crypto_secretbox_KEYBYTES, '\0');
        if (crypto_generichash(bytes(m_key), size_t(m_key.size()), bytes(password), size_t(password.size()),
                               bytes(salt), size_t(salt.size())) != 0) {
            // Drops the zero-filled buffer, so that a failed open leaves no key at all. A salt of
            // 65 bytes ends here.
            m_key.clear();
            m_error =
                QStringLiteral("the encrypted store cannot make its key: the salt has %1 bytes, at most "
                               "%2 are allowed")
                    .arg(salt.size())
                    .arg(crypto_generichash_KEYBYTES_MAX);
        }
    }
    if (!m_error.isEmpty()) Log::error(m_error);
}

SecureStore::~SecureStore() {
    if (!m_key.isEmpty()) sodium_memzero(m_key.data(), size_t(m_key.size()));
}

bool SecureStore::load() {
    m_values.clear();
    if (!ok() || !persistent()) return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    const int header = int(sizeof kMagic - 1) + int(crypto_secretbox_NONCEBYTES);
    // The shortest file that passes has 4 + 24 + 16 = 44 bytes: magic, nonce and the
    // authentication tag of an empty message. This keeps the size of plain below from going
    // negative.
    if (data.size() < header + int(crypto_secretbox_MACBYTES) || !data.startsWith(kMagic)) return false;
    const auto* nonce = bytes(data) + sizeof kMagic - 1;
    const QByteArray sealed = data.mid(header);
    QByteArray plain(sealed.size() - int(crypto_secretbox_MACBYTES), '\0');
    if (crypto_secretbox_open_easy(bytes(plain), bytes(sealed), size_t(sealed.size()), nonce, bytes(m_key)) !=
        0)
        return false;
    QDataStream in(plain);
    // Read into a local map, so that a stream that breaks off midway leaves m_values empty instead
    // of half filled.
    QMap<QString, QString> values;
    in >> values;
    if (in.status() != QDataStream::Ok) return false;
    m_values = values;
    return true;
}

bool SecureStore::save() const {
    if (!persistent()) return false;
    if (!ok()) {
        Log::error(QStringLiteral("SecureStore: not saved: ") + m_error);
        return false;
    }
    QByteArray plain;
    {
        QDataStream out(&plain, QIODevice::WriteOnly);
        out << m_values;
    }
    // Each save draws a new random nonce, because the key stays the same and a nonce must not be
    // used twice with it.
    QByteArray nonce(crypto_secretbox_NONCEBYTES, '\0');
    randombytes_buf(nonce.data(), size_t(nonce.size()));
    QByteArray sealed(plain.size() + int(crypto_secretbox_MACBYTES), '\0');
    const int sealedOk =
        crypto_secretbox_easy(bytes(sealed), bytes(plain), size_t(plain.size()), bytes(nonce), bytes(m_key));
    // Wiped before the result is looked at, so that this buffer is cleared on the failure path
    // too.
    sodium_memzero(plain.data(), size_t(plain.size()));
    if (sealedOk != 0) {
        Log::error(QStringLiteral("SecureStore: not saved: the store could not be sealed"));
        return false;
    }
    return writePrivate(m_path, QByteArray(kMagic) + nonce + sealed);
}

} // namespace hn
