#pragma once
// Deployment settings: the edition, API version, test switch and every host, key and address of a
// deployment, from one JSON file (docs/settings.md). A file names every host and key the app needs;
// only an empty one, or one that names nothing but the edition, means the local sandbox.
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace hn {

class Settings {
  public:
    // The sandbox's settings: every address under `sandboxRoot`, its keys.
    static Settings defaults(const QString& sandboxRoot = QStringLiteral("http://127.0.0.1:8080/"));
    // Reads a file. On a bad file returns nothing and sets `error` to one line naming the key.
    static std::optional<Settings> load(const QString& path, QString* error);
    static std::optional<Settings> parse(const QByteArray& json, QString* error);

    QString text(const QString& key) const;
    int number(const QString& key) const;
    bool flag(const QString& key) const;
    QStringList list(const QString& key) const;
    void set(const QString& key, const QString& value) { m_values[key] = value; }
    void setList(const QString& key, const QStringList& values) { m_lists[key] = values; }

    bool betting() const { return text(QStringLiteral("edition")) == QLatin1String("betting"); }
    void setBetting(bool on) {
        set(QStringLiteral("edition"), on ? QStringLiteral("betting") : QStringLiteral("non-betting"));
    }
    // Whether the bookmaker's API may be reached at `url`: its host is one the settings list.
    bool bookmakerHostAllowed(const QString& url) const;

    static QStringList keys();
    // The settings as a file that `load` reads back the same.
    QByteArray toJson() const;

  private:
    std::map<QString, QString> m_values;
    std::map<QString, QStringList> m_lists;
};

} // namespace hn
