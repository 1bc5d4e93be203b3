#pragma once
// Where the encrypted store's password and salt come from: the deployment's settings when they name
// both; otherwise the platform's keystore, one secret for each profile, made at the first start.
// A profile of an older version kept them in "store.key" beside the store: the first start that
// finds a keystore moves them there and deletes the file. Where no keystore answers, the store
// keeps what it is given for the session only and nothing is written to the profile.
#include "platform/KeyStore.h"

#include <QByteArray>
#include <QString>

namespace hn {

struct StoreSecret {
    QByteArray password;
    QByteArray salt;
    bool persistent = false; // false: for this session only
};

// The keystore's name for a profile's secret.
QString storeSecretName(const QString& profileDir);

StoreSecret findStoreSecret(KeyStore& keys, const QString& profileDir, const QByteArray& settingsPassword,
                            const QByteArray& settingsSalt);

} // namespace hn
