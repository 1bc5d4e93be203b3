/*
 * Adapts the app's preferences to the model's text interface, converting between UTF-8 and QString
 * both ways.
 */
#pragma once
// The rating model's text store on the app's plain preferences.

#include "formmodel/ComputePorts.h"
#include "platform/Preferences.h"

namespace hoofnote::formmodel {

class PreferencesComputeStore final : public ComputePreferences {
  public:
    explicit PreferencesComputeStore(hn::Preferences& preferences) : m_Preferences(preferences) {}
    std::string GetString(std::string_view key) const override {
        // The size is passed because a string_view need not end in a null character.
        return m_Preferences.getString(QString::fromUtf8(key.data(), qsizetype(key.size()))).toStdString();
    }
    void SetString(std::string_view key, std::string_view value) override {
        m_Preferences.setString(QString::fromUtf8(key.data(), qsizetype(key.size())),
                                QString::fromUtf8(value.data(), qsizetype(value.size())));
    }

  private:
    // Held by reference and not owned, so the preferences must outlive this store.
    hn::Preferences& m_Preferences;
};

} // namespace hoofnote::formmodel
