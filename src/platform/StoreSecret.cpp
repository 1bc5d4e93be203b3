/*
 * Settles which password and salt a profile's store gets, trying the sources in a fixed order:
 * settings, keystore, the old file, new random bytes. Secrets pass through one text form, written
 * by encode and read by decode, so the file's content and the keystore entry are interchangeable.
 * When the settings do not decide, a secret is returned as persistent only after the keystore has
 * held or accepted it; otherwise sessionOnly supplies a throwaway one.
 */
#include "platform/StoreSecret.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <optional>
#include <sodium.h>

namespace hn {
namespace {

constexpr int kPasswordBytes = 20;
constexpr int kSaltBytes = 12;

// The keystore holds the same text that "store.key" held: password and salt in hex, a line each.
QByteArray encode(const StoreSecret& s) {
    // With the sizes above, 20 bytes become 40 hex digits and 12 become 24, so the text is 66
    // bytes with its two line ends.
    return s.password.toHex() + '\n' + s.salt.toHex() + '\n';
}

std::optional<StoreSecret> decode(const QByteArray& text) {
    // Trimming first drops the last line end, which would otherwise make a third, empty part.
    const QList<QByteArray> parts = text.trimmed().split('\n');
    if (parts.size() != 2) return std::nullopt;
    StoreSecret s{QByteArray::fromHex(parts[0].trimmed()), QByteArray::fromHex(parts[1].trimmed()), true};
    if (s.password.isEmpty() || s.salt.isEmpty()) return std::nullopt;
    return s;
}

std::optional<StoreSecret> fresh() {
    // sodium_init gives 1 when the library was already set up, so only a negative result is a
    // failure.
    if (sodium_init() < 0) return std::nullopt;
    StoreSecret s{QByteArray(kPasswordBytes, '\0'), QByteArray(kSaltBytes, '\0'), true};
    randombytes_buf(s.password.data(), size_t(s.password.size()));
    randombytes_buf(s.salt.data(), size_t(s.salt.size()));
    return s;
}

StoreSecret sessionOnly(const QString& why) {
    Log::warning(
        QStringLiteral("Keystore: %1; saved sign-in details are kept for this session only").arg(why));
    std::optional<StoreSecret> s = fresh();
    StoreSecret out = s ? *s : StoreSecret{};
    out.persistent = false;
    return out;
}

} // namespace

QString storeSecretName(const QString& profileDir) {
    // The absolute path lets a relative and a full spelling of one directory share one entry; a
    // profile moved elsewhere gets another name.
    return QStringLiteral("store key ") + QDir(profileDir).absolutePath();
}

StoreSecret findStoreSecret(KeyStore& keys, const QString& profileDir, const QByteArray& settingsPassword,
                            const QByteArray& settingsSalt) {
    if (!settingsPassword.isEmpty() && !settingsSalt.isEmpty()) return {settingsPassword, settingsSalt, true};
    const QString name = storeSecretName(profileDir);
    const QString oldFile = QDir(profileDir).filePath(QStringLiteral("store.key"));
    const KeyStore::Read kept = keys.read(name);
    if (kept.status == KeyStore::Status::Unavailable)
        return sessionOnly(QStringLiteral("no keystore answered"));
    if (kept.status == KeyStore::Status::Ok) {
        if (std::optional<StoreSecret> s = decode(kept.secret)) {
            // A move that wrote the keystore but could not delete the file finishes here.
            if (QFile::exists(oldFile) && !QFile::remove(oldFile))
                Log::error(QStringLiteral("Keystore: store.key could not be deleted"));
            return *s;
        }
    }
    // Nothing usable kept: the old file's secret, or a new one.
    std::optional<StoreSecret> s;
    QFile file(oldFile);
    const bool hadFile = file.open(QIODevice::ReadOnly);
    if (hadFile) s = decode(file.readAll());
    file.close();
    if (!s) s = fresh();
    if (!s) return sessionOnly(QStringLiteral("no random secret could be made"));
    // Written before the file is deleted: if the keystore refuses, the file is still there for the
    // next start.
    if (keys.write(name, encode(*s)) != KeyStore::Status::Ok)
        return sessionOnly(QStringLiteral("the keystore refused the store's key"));
    if (hadFile) {
        if (QFile::remove(oldFile))
            Log::info(QStringLiteral("Keystore: the store's key moved from the profile into the keystore"));
        else
            Log::error(QStringLiteral("Keystore: store.key could not be deleted"));
    }
    return *s;
}

} // namespace hn
