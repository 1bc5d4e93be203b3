// The keystore of the desktop, the Secret Service, as the app meets it: run once on a private bus
// with its own keyring (scripts/with-keyring), and once with no bus at all.
#include "platform/SystemKeyStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUuid>
#include <gtest/gtest.h>
#include <memory>

using namespace hn;

namespace {
QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "platform_keystore";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}
} // namespace

TEST(SystemKeyStore, KeepsReplacesAndDeletesASecret) {
    app();
    SystemKeyStore keys(QStringLiteral("The Hoofnote test"));
    const QString name = QStringLiteral("store key /profile/") + QUuid::createUuid().toString();
    EXPECT_EQ(keys.read(name).status, KeyStore::Status::NotFound) << keys.lastError().toStdString();
    const QByteArray secret = QByteArray::fromHex("00ff10") + "\nsalt\n";
    ASSERT_EQ(keys.write(name, secret), KeyStore::Status::Ok) << keys.lastError().toStdString();
    KeyStore::Read read = keys.read(name);
    EXPECT_EQ(read.status, KeyStore::Status::Ok);
    EXPECT_EQ(read.secret, secret);
    ASSERT_EQ(keys.write(name, "second"), KeyStore::Status::Ok);
    EXPECT_EQ(keys.read(name).secret, QByteArray("second"));
    EXPECT_EQ(keys.read(name + "x").status, KeyStore::Status::NotFound);
    EXPECT_EQ(keys.remove(name), KeyStore::Status::Ok);
    EXPECT_EQ(keys.read(name).status, KeyStore::Status::NotFound);
    EXPECT_EQ(keys.remove(name), KeyStore::Status::Ok);
}

// The app asks the keystore from a thread of its own on every start, and a process may start it more
// than once: each of those threads, and the main thread before them, is answered at once.
TEST(SystemKeyStore, AnswersEveryThreadOfOneProcess) {
    app();
    const QString name = QStringLiteral("store key /profile/") + QUuid::createUuid().toString();
    SystemKeyStore here(QStringLiteral("The Hoofnote test"));
    ASSERT_EQ(here.write(name, "kept"), KeyStore::Status::Ok) << here.lastError().toStdString();
    for (int start = 0; start < 3; ++start) {
        KeyStore::Read read;
        QString error;
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QThread> thread(QThread::create([&] {
            SystemKeyStore keys(QStringLiteral("The Hoofnote test"), 5);
            read = keys.read(name);
            error = keys.lastError();
        }));
        thread->start();
        thread->wait();
        EXPECT_EQ(read.status, KeyStore::Status::Ok) << "start " << start << ": " << error.toStdString();
        EXPECT_EQ(read.secret, QByteArray("kept"));
        EXPECT_LT(timer.elapsed(), 4000);
    }
    EXPECT_EQ(here.remove(name), KeyStore::Status::Ok);
}

TEST(SystemKeyStore, WithoutAKeystoreAnswersUnavailableAtOnce) {
    app();
    SystemKeyStore keys(QStringLiteral("The Hoofnote test"));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(keys.read(QStringLiteral("any")).status, KeyStore::Status::Unavailable);
    EXPECT_EQ(keys.write(QStringLiteral("any"), "x"), KeyStore::Status::Unavailable);
    EXPECT_FALSE(keys.lastError().isEmpty());
    EXPECT_LT(timer.elapsed(), 5000);
}
