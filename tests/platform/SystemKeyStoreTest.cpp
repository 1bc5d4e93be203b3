// The keystore of the desktop, the Secret Service, as the app meets it: run once on a private bus
// with its own keyring (scripts/with-keyring), and once with no bus at all.
#include "platform/SystemKeyStore.h"
#include "support/MemoryKeyStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QUuid>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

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

namespace {
// A keystore that answers after `delay`, waiting in an event loop of its own as the platform's does;
// a wait cut short is no answer.
class SlowKeyStore : public hn::testing::MemoryKeyStore {
  public:
    explicit SlowKeyStore(int delayMs) : m_delayMs(delayMs) {}
    Status write(const QString& name, const QByteArray& secret) override {
        QEventLoop loop;
        bool answered = false;
        QTimer::singleShot(m_delayMs, &loop, [&] {
            answered = true;
            loop.quit();
        });
        loop.exec();
        return answered ? MemoryKeyStore::write(name, secret) : Status::Unavailable;
    }

  private:
    int m_delayMs;
};
} // namespace

// The app's end stops the keystore's thread: a write given before it is finished when the keystore
// answers, and a keystore that does not answer holds the end for no more than the grace.
TEST(KeystoreThread, EndsAfterAWriteGivenBeforeButNotAfterASilentKeystore) {
    app();
    SlowKeyStore slow(300);
    std::future<KeyStore::Status> written =
        onKeystoreThread<KeyStore::Status>([&] { return slow.write(QStringLiteral("key"), "kept"); });
    EXPECT_TRUE(stopKeystoreThread(std::chrono::seconds(5)));
    EXPECT_EQ(written.get(), KeyStore::Status::Ok);
    EXPECT_EQ(slow.secrets[QStringLiteral("key")], QByteArray("kept"));

    // A keystore that never answers while the app ends; it is let go after five seconds at most.
    std::promise<void> stopped;
    std::promise<void> letGo;
    std::thread releaser([&, done = stopped.get_future()] {
        done.wait_for(std::chrono::seconds(5));
        letGo.set_value();
    });
    hn::testing::MemoryKeyStore silent;
    std::future<KeyStore::Status> held =
        onKeystoreThread<KeyStore::Status>([&, answer = letGo.get_future().share()] {
            answer.wait();
            return silent.write(QStringLiteral("key"), "late");
        });
    std::future<KeyStore::Status> queued =
        onKeystoreThread<KeyStore::Status>([&] { return silent.write(QStringLiteral("other"), "dropped"); });
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(stopKeystoreThread(std::chrono::milliseconds(300)));
    EXPECT_LT(timer.elapsed(), 2000);
    stopped.set_value();
    releaser.join();
    EXPECT_EQ(held.get(), KeyStore::Status::Ok);
    // What was queued behind the silent call is dropped with the thread left behind.
    EXPECT_THROW(queued.get(), std::future_error);
    EXPECT_FALSE(silent.secrets.contains(QStringLiteral("other")));
}
