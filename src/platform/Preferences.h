#pragma once
// Plain preferences (integers and strings by key), kept in one file of the profile folder.
#include <QString>
#include <memory>

class QSettings;

namespace hn {

class Preferences {
  public:
    virtual ~Preferences() = default;
    virtual bool has(const QString& key) const = 0;
    virtual int getInt(const QString& key, int fallback = 0) const = 0;
    virtual QString getString(const QString& key, const QString& fallback = {}) const = 0;
    virtual void setInt(const QString& key, int value) = 0;
    virtual void setString(const QString& key, const QString& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual void save() = 0;
};

// Preferences in an INI file; written on save and on destruction.
class FilePreferences : public Preferences {
  public:
    explicit FilePreferences(const QString& path);
    ~FilePreferences() override;
    bool has(const QString& key) const override;
    int getInt(const QString& key, int fallback = 0) const override;
    QString getString(const QString& key, const QString& fallback = {}) const override;
    void setInt(const QString& key, int value) override;
    void setString(const QString& key, const QString& value) override;
    void remove(const QString& key) override;
    void save() override;

  private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace hn
