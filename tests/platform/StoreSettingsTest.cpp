#include "platform/Preferences.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hn;

TEST(SecureStore, RoundTripsAndKeepsTheFilePrivate) {
    QTemporaryDir dir;
    QByteArray password, salt;
    ASSERT_TRUE(SecureStore::loadOrCreateSecret(dir.filePath("key"), password, salt));
    QByteArray again, againSalt;
    ASSERT_TRUE(SecureStore::loadOrCreateSecret(dir.filePath("key"), again, againSalt));
    EXPECT_EQ(password, again);
    EXPECT_EQ(QFile(dir.filePath("key")).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    SecureStore store(dir.filePath("store"), password, salt);
    store.set("ZelkoPassword", "s3cret");
    ASSERT_TRUE(store.save());
    QFile raw(dir.filePath("store"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.readAll().contains("s3cret"));
    SecureStore reread(dir.filePath("store"), password, salt);
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.get("ZelkoPassword"), QStringLiteral("s3cret"));
}

TEST(SecureStore, DamagedOrForeignFilesReadAsEmpty) {
    QTemporaryDir dir;
    SecureStore store(dir.filePath("store"), "pw", "salt");
    store.set("ZelkoUserName", "demo");
    ASSERT_TRUE(store.save());
    SecureStore wrongKey(dir.filePath("store"), "other", "salt");
    EXPECT_FALSE(wrongKey.load());
    EXPECT_FALSE(wrongKey.has("ZelkoUserName"));

    QFile file(dir.filePath("store"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray data = file.readAll();
    file.resize(data.size() / 2); // half-written
    file.close();
    SecureStore half(dir.filePath("store"), "pw", "salt");
    EXPECT_FALSE(half.load());
}

TEST(Settings, ABadFileNamesTheKey) {
    const struct {
        const char* json;
        const char* mentions;
    } cases[] = {
        {"{\"apiVersion\": \"six\"}", "apiVersion"},
        {"{\"dataRoot\": \"http://x/data\"}", "dataRoot"},
        {"{\"dataRoot\": \"file:///etc/\"}", "dataRoot"},
        {"{\"hostOfSomething\": \"x\"}", "hostOfSomething"},
        {"{\"edition\": \"gold\"}", "edition"},
        {"[1]", "JSON object"},
        {"{\"locationStatus\": \"lost\"}", "locationStatus"},
        {"{\"maxReplyMegabytes\": 0}", "maxReplyMegabytes"},
        {"{\"maxReplyMegabytes\": \"8\"}", "maxReplyMegabytes"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(Settings::parse(c.json, "http://127.0.0.1:9/", &error)) << c.json;
        EXPECT_TRUE(error.contains(QLatin1String(c.mentions))) << error.toStdString();
    }
}

TEST(Settings, DefaultsPointAtTheSandboxAndFilesOverrideThem) {
    QString error;
    const auto s = Settings::parse("{\"edition\": \"betting\", \"probeUrl\": \"{sandbox}probe/x\"}",
                                   "http://127.0.0.1:9/", &error);
    ASSERT_TRUE(s) << error.toStdString();
    EXPECT_TRUE(s->betting());
    EXPECT_EQ(s->text("dataRoot"), QStringLiteral("http://127.0.0.1:9/data/"));
    EXPECT_EQ(s->text("probeUrl"), QStringLiteral("http://127.0.0.1:9/probe/x"));
    EXPECT_EQ(s->number("apiVersion"), 6);
    EXPECT_EQ(s->number("maxReplyMegabytes"), 8);
}

TEST(Preferences, KeepIntegersAndStringsAcrossInstances) {
    QTemporaryDir dir;
    {
        FilePreferences prefs(dir.filePath("prefs.ini"));
        prefs.setInt("LogInCount", 3);
        prefs.setString("CardPreference", "WinChance");
    }
    FilePreferences prefs(dir.filePath("prefs.ini"));
    EXPECT_EQ(prefs.getInt("LogInCount", -1), 3);
    EXPECT_EQ(prefs.getInt("Missing", -1), -1);
    EXPECT_EQ(prefs.getString("CardPreference"), QStringLiteral("WinChance"));
}

TEST(Settings, TheCommittedExampleIsValid) {
    QString error;
    EXPECT_TRUE(Settings::load(QStringLiteral(HOOFNOTE_SOURCE_DIR "/docs/settings.example.json"),
                               "http://127.0.0.1:9/", &error))
        << error.toStdString();
}
