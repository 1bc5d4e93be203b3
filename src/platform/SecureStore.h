#pragma once
// An encrypted key-value store opened with a password and a salt. The file is sealed with
// authenticated encryption and replaced atomically with mode 0600; a damaged or half-written file
// reads as empty and never stops the start.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace hn {

class SecureStore {
  public:
    SecureStore(QString path, QByteArray password, QByteArray salt);
    // Reads the file; false (and an empty store) when it is missing or does not open.
    bool load();
    bool save() const;

    bool has(const QString& key) const { return m_values.contains(key); }
    QString get(const QString& key, const QString& fallback = {}) const {
        return m_values.value(key, fallback);
    }
    void set(const QString& key, const QString& value) { m_values.insert(key, value); }
    void remove(const QString& key) { m_values.remove(key); }
    QStringList keys() const { return m_values.keys(); }

    // The store's password and salt: from the deployment settings when given, otherwise random
    // values made on first use and kept in `keyFile`, readable only by the user.
    static bool loadOrCreateSecret(const QString& keyFile, QByteArray& password, QByteArray& salt);

  private:
    QByteArray key() const;
    QString m_path;
    QByteArray m_password;
    QByteArray m_salt;
    QMap<QString, QString> m_values;
};

} // namespace hn
