/*
 * Keeps every value as text in one map, integers included, and logs each write in a list that
 * repeats a key written twice and is not trimmed by a removal.
 */
#pragma once
// Plain preferences in memory, with the order in which keys were written.
#include "platform/Preferences.h"

#include <QStringList>
#include <map>

namespace hn::testing {

class MemoryPreferences : public Preferences {
  public:
    bool has(const QString& key) const override { return values.count(key) != 0; }
    int getInt(const QString& key, int fallback) const override {
        auto it = values.find(key);
        // The fallback covers a missing key only: stored text that is not a number, such as "abc",
        // reads as 0.
        return it == values.end() ? fallback : it->second.toInt();
    }
    QString getString(const QString& key, const QString& fallback) const override {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    // Going through setString logs the key once, and getString then reads 5 back as "5".
    void setInt(const QString& key, int value) override { setString(key, QString::number(value)); }
    void setString(const QString& key, const QString& value) override {
        values[key] = value;
        order << key;
    }
    void remove(const QString& key) override { values.erase(key); }
    void save() override {}
    std::map<QString, QString> values;
    QStringList order;
};

} // namespace hn::testing
