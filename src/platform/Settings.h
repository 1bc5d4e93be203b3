#pragma once
// Deployment settings: the edition, API version, test switch and every host, key and address of a
// deployment, from one JSON file (docs/settings.md). Strings may hold "{sandbox}", replaced by the
// local sandbox's root when the app runs against it.
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace hn {

class Settings {
  public:
    // The defaults point at the sandbox root given.
    static Settings defaults(const QString& sandboxRoot = QStringLiteral("http://127.0.0.1:8080/"));
    // Reads a file over the defaults. On a bad file returns nothing and sets `error` to one line naming the
    // key.
    static std::optional<Settings> load(const QString& path, const QString& sandboxRoot, QString* error);
    static std::optional<Settings> parse(const QByteArray& json, const QString& sandboxRoot, QString* error);

    QString text(const QString& key) const;
    int number(const QString& key) const;
    bool flag(const QString& key) const;
    void set(const QString& key, const QString& value) { m_values[key] = value; }

    bool betting() const { return text(QStringLiteral("edition")) == QLatin1String("betting"); }
    void setBetting(bool on) {
        set(QStringLiteral("edition"), on ? QStringLiteral("betting") : QStringLiteral("non-betting"));
    }

    static QStringList keys();

  private:
    std::map<QString, QString> m_values;
};

} // namespace hn
