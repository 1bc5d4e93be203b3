/*
 * Keeps preferences in QSettings, where a set value is readable at once and reaches the file at
 * the latest with the sync() in save() or the destructor.
 */
#include "platform/Preferences.h"

#include <QSettings>

namespace hn {

FilePreferences::FilePreferences(const QString& path)
    : m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

FilePreferences::~FilePreferences() {
    m_settings->sync();
}

bool FilePreferences::has(const QString& key) const {
    return m_settings->contains(key);
}

int FilePreferences::getInt(const QString& key, int fallback) const {
    bool ok = false;
    const int value = m_settings->value(key).toInt(&ok);
    // A missing key and text that is no number, such as "abc", both give the fallback.
    return ok ? value : fallback;
}

QString FilePreferences::getString(const QString& key, const QString& fallback) const {
    const QVariant value = m_settings->value(key);
    // Only a missing key gives the fallback; a stored empty string comes back empty.
    return value.isValid() ? value.toString() : fallback;
}

void FilePreferences::setInt(const QString& key, int value) {
    m_settings->setValue(key, value);
}
void FilePreferences::setString(const QString& key, const QString& value) {
    m_settings->setValue(key, value);
}
void FilePreferences::remove(const QString& key) {
    m_settings->remove(key);
}
void FilePreferences::save() {
    m_settings->sync();
}

} // namespace hn
