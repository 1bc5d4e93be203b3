/*
 * Checks where the secret that seals a profile's store comes from and where it may be kept.
 * findStoreSecret takes it from the deployment, the keystore or an old key file, and SecureStore
 * then uses its password and salt to write and read store.bin. Each test works in a temporary
 * profile with an in-memory keystore, so what reached the disk can be compared with what the
 * keystore holds. The last test turns to SecureStore alone and the longest salt it accepts.
 */
#include "platform/Log.h"
#include "platform/SecureStore.h"
#include "platform/StoreSecret.h"
#include "support/MemoryKeyStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hn;
using hn::testing::MemoryKeyStore;

namespace {

// Every file of the profile, concatenated.
QByteArray profileBytes(const QString& dir) {
    QByteArray all;
    // Hidden files and subfolders are included, so a key written anywhere under the profile is
    // found.
    QDirIterator files(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) all += file.readAll();
    }
    return all;
}

// Follows the secret's `persistent` flag: a session-only secret gives the store an empty path, so
// that saving has no file to write to.
void saveCredentials(const QString& dir, const StoreSecret& secret, const QString& password) {
    SecureStore store(secret.persistent ? QDir(dir).filePath("store.bin") : QString(), secret.password,
                      secret.salt);
    store.set("ZelkoUserName", "punter");
    store.set("ZelkoPassword", password);
    store.save();
}

// Opens a new SecureStore, so the password has to come from the file and not from the memory of
// the store that saved it.
QString savedPassword(const QString& dir, const StoreSecret& secret) {
    SecureStore store(QDir(dir).filePath("store.bin"), secret.password, secret.salt);
    store.load();
    return store.get("ZelkoPassword");
}

} // namespace

TEST(StoreKey, IsMadeOnceAndKeptInTheKeystoreNotInTheProfile) {
    QTemporaryDir dir;
    MemoryKeyStore keys;
    const StoreSecret first = findStoreSecret(keys, dir.path(), {}, {});
    ASSERT_TRUE(first.persistent);
    ASSERT_EQ(keys.secrets.size(), 1u);
    saveCredentials(dir.path(), first, "Gallop&Go1");

    // Stands for the next start of the app: the same keystore and profile must yield the same
    // secret, or the saved password could not be read.
    const StoreSecret again = findStoreSecret(keys, dir.path(), {}, {});
    EXPECT_EQ(again.password, first.password);
    EXPECT_EQ(again.salt, first.salt);
    EXPECT_EQ(savedPassword(dir.path(), again), QStringLiteral("Gallop&Go1"));
    const QByteArray files = profileBytes(dir.path());
    // The old key file held the password in hex, so both that form and the raw bytes are looked
    // for.
    EXPECT_FALSE(files.contains(first.password.toHex()));
    EXPECT_FALSE(files.contains(first.password));
    EXPECT_FALSE(QFile::exists(dir.filePath("store.key")));

    // Another profile has a key of its own.
    QTemporaryDir other;
    // Uses the same keystore with another folder, so entries have to be told apart by profile.
    EXPECT_NE(findStoreSecret(keys, other.path(), {}, {}).password, first.password);
}

TEST(StoreKey, AnOldProfilesKeyFileMovesIntoTheKeystore) {
    QTemporaryDir dir;
    const StoreSecret old{QByteArray(20, 'p'), QByteArray(12, 's'), true};
    QFile file(dir.filePath("store.key"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The old layout is the password in hex on the first line and the salt in hex on the second.
    file.write(old.password.toHex() + '\n' + old.salt.toHex() + '\n');
    file.close();
    // Seals a store with the old secret first. Reading it after the move proves that the very same
    // key was carried over, not replaced by a new one.
    saveCredentials(dir.path(), old, "Gallop&Go1");

    MemoryKeyStore keys;
    const StoreSecret moved = findStoreSecret(keys, dir.path(), {}, {});
    EXPECT_TRUE(moved.persistent);
    EXPECT_EQ(moved.password, old.password);
    EXPECT_FALSE(QFile::exists(dir.filePath("store.key")));
    EXPECT_EQ(savedPassword(dir.path(), moved), QStringLiteral("Gallop&Go1"));
    // The key file is gone by now, so this answer can come only from the keystore.
    EXPECT_EQ(findStoreSecret(keys, dir.path(), {}, {}).password, old.password);
}

// Where no keystore answers, or it will not take the key, nothing of the key reaches the profile, an
// old key file stays where it is for a later start, and one line says so.
TEST(StoreKey, WithoutAKeystoreTheStoreIsForTheSessionOnly) {
    // The four cases pair each kind of keystore failure with a profile that has an old key file
    // and one that has none. refusesWrites is set only where the keystore answers.
    const struct {
        bool answers, refusesWrites, oldFile;
    } cases[] = {{false, false, false}, {false, false, true}, {true, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        if (c.oldFile) {
            QFile file(dir.filePath("store.key"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(20, 'p').toHex() + '\n' + QByteArray(12, 's').toHex() + '\n');
        }
        MemoryKeyStore keys;
        keys.answers = c.answers;
        keys.refusesWrites = c.refusesWrites;
        // Empties the log so that the count of "session only" lines covers this case alone.
        Log::clearRecent();
        const StoreSecret secret = findStoreSecret(keys, dir.path(), {}, {});
        EXPECT_FALSE(secret.persistent);
        EXPECT_EQ(Log::recent().filter("session only").size(), 1);
        EXPECT_EQ(QFile::exists(dir.filePath("store.key")), c.oldFile);
        // Taken after the secret was looked up, so an old key file is part of it; saving must then
        // leave every byte as it was.
        const QByteArray before = profileBytes(dir.path());
        saveCredentials(dir.path(), secret, "Gallop&Go1");
        EXPECT_EQ(profileBytes(dir.path()), before);
        EXPECT_FALSE(QFile::exists(dir.filePath("store.bin")));
    }
}

TEST(StoreKey, TheDeploymentsOwnSecretIsUsedAsItStands) {
    QTemporaryDir dir;
    MemoryKeyStore keys;
    // With a password and salt passed in, the result counts as persistent although nothing is
    // stored in the keystore.
    const StoreSecret secret = findStoreSecret(keys, dir.path(), "deployment-password1", "deployment12");
    EXPECT_TRUE(secret.persistent);
    EXPECT_EQ(secret.password, QByteArray("deployment-password1"));
    EXPECT_TRUE(keys.secrets.empty());
}

// The salt keys the hash that makes the store's key, and that hash takes at most 64 bytes: a longer
// one is an error, never a store sealed with a key of zeros.
TEST(SecureStore, ASaltTheKeyHashCannotTakeIsAnError) {
    // Tests both sides of the limit: 64 bytes works and 65 does not. A store refused for its salt
    // must also refuse to save and load, even after a value has been set, and must leave no file.
    QTemporaryDir dir;
    SecureStore longest(dir.filePath("a"), "pw", QByteArray(64, 's'));
    EXPECT_TRUE(longest.ok());
    EXPECT_TRUE(longest.save());

    SecureStore tooLong(dir.filePath("b"), "pw", QByteArray(65, 's'));
    EXPECT_FALSE(tooLong.ok());
    EXPECT_TRUE(tooLong.error().contains("salt")) << tooLong.error().toStdString();
    tooLong.set("ZelkoPassword", "Gallop&Go1");
    EXPECT_FALSE(tooLong.save());
    EXPECT_FALSE(QFile::exists(dir.filePath("b")));
    EXPECT_FALSE(tooLong.load());
    // What another salt past the limit would read: nothing, as it has no key at all.
    SecureStore otherTooLong(dir.filePath("a"), "pw", QByteArray(80, 't'));
    EXPECT_FALSE(otherTooLong.load());
}
