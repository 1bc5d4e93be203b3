#pragma once
// An encrypted key-value store opened with a password and a salt. The file is sealed with
// authenticated encryption and replaced atomically with mode 0600; a damaged or half-written file
// reads as empty and never stops the start. Made without a file, it keeps its values for the
// session only.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace hn {

class SecureStore {
  public:
    // An empty `path` keeps the values in memory only.
    SecureStore(QString path, QByteArray password, QByteArray salt);
    // A store not yet opened: it reads and writes nothing until `open`, so that its key may be
    // looked up while the objects that will use it are made.
    SecureStore();
    // Forgets what it holds and takes a file and key; `load` then reads the file.
    void open(QString path, QByteArray password, QByteArray salt);
    ~SecureStore();
    SecureStore(const SecureStore&) = delete;
    SecureStore& operator=(const SecureStore&) = delete;

    // False when no key could be made from the password and salt: the store then reads and writes
    // nothing, and `error()` says why in one line.
    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    bool persistent() const { return !m_path.isEmpty(); }

    // Reads the file; false (and an empty store) when it is missing or does not open.
    bool load();
    // False when nothing was written: no file, no key, or the write failed.
    bool save() const;

    bool has(const QString& key) const { return m_values.contains(key); }
    QString get(const QString& key, const QString& fallback = {}) const {
        return m_values.value(key, fallback);
    }
    void set(const QString& key, const QString& value) { m_values.insert(key, value); }
    void remove(const QString& key) { m_values.remove(key); }
    QStringList keys() const { return m_values.keys(); }

  private:
    QString m_path;
    QByteArray m_key;
    QString m_error;
    QMap<QString, QString> m_values;
};

} // namespace hn
