/*
 * Covers what the app keeps on disk: the sealed store, the deployment's settings and the plain
 * preferences. Values are mostly written through one object and read back through a second, so
 * that a pass depends on the file or text and not on memory. The settings tests start from the
 * committed example and change one key at a time, comparing the exact error line. Both formats are
 * also given broken input, which must be refused as a whole.
 */
#include "platform/Preferences.h"
#include "platform/SecureStore.h"
#include "platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hn;

TEST(SecureStore, RoundTripsAndKeepsTheFilePrivate) {
    QTemporaryDir dir;
    const QByteArray password(20, 'p'), salt(12, 's');
    SecureStore store(dir.filePath("store"), password, salt);
    store.set("ZelkoPassword", "s3cret");
    ASSERT_TRUE(store.save());
    QFile raw(dir.filePath("store"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_FALSE(raw.readAll().contains("s3cret"));
    // Masks out the read bits for group and others and expects none to be left; the owner's own
    // bits are not looked at.
    EXPECT_EQ(raw.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    SecureStore reread(dir.filePath("store"), password, salt);
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.get("ZelkoPassword"), QStringLiteral("s3cret"));
}

// The app makes its store before the keystore has answered: until then it must write no file under
// no key, and what it was given then is not carried into the opened store.
TEST(SecureStore, NotYetOpenedItWritesNothingAndOpeningStartsClean) {
    // A default-made store has no path and no key. It still takes set(), but ok(), save() and
    // load() all report false until open() is called.
    SecureStore store;
    EXPECT_FALSE(store.ok());
    store.set("ZelkoPassword", "early");
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.load());

    QTemporaryDir dir;
    const QString path = dir.filePath("store");
    store.open(path, "pw", "salt");
    ASSERT_TRUE(store.ok());
    // The value set before opening must be gone, and the later list of keys checks the same for
    // the file: only the name set after open() is in it.
    EXPECT_FALSE(store.has("ZelkoPassword"));
    store.set("ZelkoUserName", "demo");
    ASSERT_TRUE(store.save());
    SecureStore reread(path, "pw", "salt");
    ASSERT_TRUE(reread.load());
    EXPECT_EQ(reread.keys(), QStringList{QStringLiteral("ZelkoUserName")});

    // Opening again replaces the earlier state even when it fails. The store that worked a moment
    // ago is now not ok, holds no values and cannot save, although its path is the same as before.
    store.open(path, "pw", QByteArray(65, 's')); // a salt too long for the hash
    EXPECT_FALSE(store.ok());
    EXPECT_FALSE(store.has("ZelkoUserName"));
    EXPECT_FALSE(store.save());
}

TEST(SecureStore, DamagedOrForeignFilesReadAsEmpty) {
    QTemporaryDir dir;
    SecureStore store(dir.filePath("store"), "pw", "salt");
    store.set("ZelkoUserName", "demo");
    ASSERT_TRUE(store.save());
    // Same file and salt but another password: load() must report failure and leave no values
    // behind, rather than hand out wrongly decoded ones.
    SecureStore wrongKey(dir.filePath("store"), "other", "salt");
    EXPECT_FALSE(wrongKey.load());
    EXPECT_FALSE(wrongKey.has("ZelkoUserName"));

    QFile file(dir.filePath("store"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray data = file.readAll();
    // Cuts the file to half its size, as an interrupted write could leave it. It is closed before
    // the next store opens it, so that the change is on disk.
    file.resize(data.size() / 2); // half-written
    file.close();
    SecureStore half(dir.filePath("store"), "pw", "salt");
    EXPECT_FALSE(half.load());
}

namespace {
// The committed example: a deployment's file that names every host and key.
QByteArray example() {
    // The source folder is a string macro joined to the path at compile time, so the test finds
    // the file from any working directory. A file that cannot be opened gives an empty array.
    QFile file(QStringLiteral(HOOFNOTE_SOURCE_DIR "/docs/settings.example.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
// The example with one key's value replaced, or the key left out when `value` is empty.
QByteArray exampleWith(const QString& key, const QByteArray& value) {
    QByteArray out;
    // Works line by line and not on parsed JSON, so each key of the example must stand on a line
    // of its own together with its whole value.
    for (const QByteArray& line : example().split('\n')) {
        // The closing quote is part of the match, so a key is not mistaken for a longer one that
        // begins the same way.
        if (!line.trimmed().startsWith("\"" + key.toUtf8() + "\"")) {
            out += line + '\n';
        } else if (!value.isEmpty()) {
            // `value` is raw JSON, so a string has to bring its own quotes: "\"six\"" is text
            // while "0" is a number. The comma is kept only if the old line had one, which leaves
            // the JSON around it valid.
            out += "  \"" + key.toUtf8() + "\": " + value + (line.trimmed().endsWith(',') ? ",\n" : "\n");
        }
    }
    return out;
}
} // namespace

// One line names what is wrong, and the first key at fault.
TEST(Settings, ABadFileNamesTheKey) {
    // Each row pairs an input with the exact line expected for it. Rows built with exampleWith
    // differ from a valid file in one key, so the error can come from that key alone. A short file
    // such as the one with only edition and apiVersion lacks many keys, and the row fixes which of
    // them is named first.
    const struct {
        QByteArray json;
        const char* line;
    } cases[] = {
        {"[1]", "settings: the file is not a JSON object"},
        {"{\"edition\": \"betting\"", "settings: the file is not a JSON object"},
        {"{\"edition\": \"gold\"}", "settings: \"edition\" must be \"betting\" or \"non-betting\""},
        {"{\"hostOfSomething\": \"x\"}", "settings: unknown key \"hostOfSomething\""},
        {"{\"edition\": \"betting\", \"edition\": \"non-betting\"}", "settings: \"edition\" is given twice"},
        {exampleWith("apiVersion", "\"six\""), "settings: \"apiVersion\" must be a whole number"},
        {exampleWith("dataRoot", "\"http://x/data\""), "settings: \"dataRoot\" must end with \"/\""},
        {exampleWith("dataRoot", "\"file:///etc/\""), "settings: \"dataRoot\" must be an http or https URL"},
        {exampleWith("locationStatus", "\"lost\""),
         "settings: \"locationStatus\" must be \"stopped\", \"initializing\", \"running\" or \"failed\""},
        {exampleWith("bookmakerHosts", "\"api.bookmaker.example.org\""),
         "settings: \"bookmakerHosts\" must be a list of host names"},
        {exampleWith("bookmakerHosts", "[\"https://api.bookmaker.example.org/\"]"),
         "settings: \"bookmakerHosts\" must be a list of host names"},
        {exampleWith("storeSalt", "\"" + QByteArray(65, 's') + "\""),
         "settings: \"storeSalt\" must be at most 64 bytes"},
        // A deployment names every host and key; the first one left out is named.
        {"{\"edition\": \"betting\", \"apiVersion\": 6}", "settings: \"dataRoot\" is missing"},
        {exampleWith("apiKey", ""), "settings: \"apiKey\" is missing"},
        {exampleWith("bookmakerHosts", ""), "settings: \"bookmakerHosts\" is missing"},
        {exampleWith("newCustomerPassKey", ""), "settings: \"newCustomerPassKey\" is missing"},
        {example().replace("\"dataRoot\"", "\"probeUrl\": \"https://x.example.org/\",\n  \"dataRoot\""),
         "settings: \"probeUrl\" is given twice"},
        {exampleWith("maxReplyMegabytes", "0"),
         "settings: \"maxReplyMegabytes\" must be a whole number from 1 to 4096"},
        {exampleWith("maxReplyMegabytes", "\"8\""),
         "settings: \"maxReplyMegabytes\" must be a whole number from 1 to 4096"},
    };
    for (const auto& c : cases) {
        QString error;
        // A refused file gives no settings at all, so callers cannot go on with a half-read one.
        EXPECT_FALSE(Settings::parse(c.json, &error)) << c.json.toStdString();
        EXPECT_EQ(error, QLatin1String(c.line)) << c.json.toStdString();
    }
}

TEST(Settings, OnlyAnEmptyFileOrTheEditionMeansTheSandbox) {
    // The two inputs differ only in the edition: "{}" leaves betting() false and the second makes
    // it true. Everything else must be equal to the local sandbox defaults.
    for (const QByteArray& json : {QByteArray("{}"), QByteArray(" { \"edition\": \"betting\" } ")}) {
        QString error;
        const auto s = Settings::parse(json, &error);
        ASSERT_TRUE(s) << error.toStdString();
        EXPECT_EQ(s->betting(), json.contains("betting"));
        EXPECT_EQ(s->text("dataRoot"), QStringLiteral("http://127.0.0.1:8080/data/"));
        EXPECT_EQ(s->text("apiKey"), Settings::defaults().text("apiKey"));
        EXPECT_EQ(s->list("bookmakerHosts"), QStringList{"127.0.0.1"});
        EXPECT_EQ(s->number("apiVersion"), 6);
    }
}

TEST(Settings, AFileReadsBackAsWritten) {
    QString error;
    const auto deployment = Settings::parse(example(), &error);
    ASSERT_TRUE(deployment) << error.toStdString();
    EXPECT_EQ(deployment->text("dataRoot"), QStringLiteral("https://api.data.example.org/"));
    EXPECT_EQ(deployment->list("bookmakerHosts"),
              (QStringList{"api.bookmaker.example.org", "test-api.bookmaker.example.org",
                           "stage-api.bookmaker.example.org"}));
    // Host names are compared without regard to case.
    EXPECT_TRUE(deployment->bookmakerHostAllowed("https://API.bookmaker.example.org/v1/sessions"));
    // The whole host must match: this one merely begins with a listed name and is refused, as is
    // an empty address.
    EXPECT_FALSE(deployment->bookmakerHostAllowed("https://api.bookmaker.example.org.evil.example/v1/"));
    EXPECT_FALSE(deployment->bookmakerHostAllowed(""));
    const auto again = Settings::parse(deployment->toJson(), &error);
    ASSERT_TRUE(again) << error.toStdString();
    // Compares the complete JSON text, so a key that is lost or altered on the way through parse()
    // shows up without being listed here.
    EXPECT_EQ(again->toJson(), deployment->toJson());
    const Settings sandbox = Settings::defaults("http://127.0.0.1:9/");
    const auto sandboxAgain = Settings::parse(sandbox.toJson(), &error);
    ASSERT_TRUE(sandboxAgain) << error.toStdString();
    EXPECT_EQ(sandboxAgain->text("probeUrl"), QStringLiteral("http://127.0.0.1:9/probe/"));
    EXPECT_EQ(sandbox.number("maxReplyMegabytes"), 8);
}

TEST(Preferences, KeepIntegersAndStringsAcrossInstances) {
    QTemporaryDir dir;
    {
        // The inner block ends this instance before the next one opens the file, so the values
        // read below must have been written out by then.
        FilePreferences prefs(dir.filePath("prefs.ini"));
        prefs.setInt("LogInCount", 3);
        prefs.setString("CardPreference", "WinChance");
    }
    FilePreferences prefs(dir.filePath("prefs.ini"));
    EXPECT_EQ(prefs.getInt("LogInCount", -1), 3);
    // The second argument is what a missing key returns; -1 differs from the stored 3, so the two
    // outcomes cannot be confused.
    EXPECT_EQ(prefs.getInt("Missing", -1), -1);
    EXPECT_EQ(prefs.getString("CardPreference"), QStringLiteral("WinChance"));
}

TEST(Settings, TheCommittedExampleIsValid) {
    QString error;
    // Goes through load(), which takes a path, where the other tests hand text to parse(). It
    // fails as soon as the example and the keys the parser requires drift apart.
    EXPECT_TRUE(Settings::load(QStringLiteral(HOOFNOTE_SOURCE_DIR "/docs/settings.example.json"), &error))
        << error.toStdString();
}
