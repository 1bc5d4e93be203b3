#pragma once
// A keystore in memory that can be made to refuse, for the store's key and its move out of the profile.
#include "platform/KeyStore.h"

#include <map>

namespace hn::testing {

class MemoryKeyStore : public KeyStore {
  public:
    Read read(const QString& name) override {
        if (!answers) return {};
        auto it = secrets.find(name);
        return it == secrets.end() ? Read{Status::NotFound, {}} : Read{Status::Ok, it->second};
    }
    Status write(const QString& name, const QByteArray& secret) override {
        if (!answers || refusesWrites) return Status::Unavailable;
        secrets[name] = secret;
        return Status::Ok;
    }
    Status remove(const QString& name) override {
        if (!answers) return Status::Unavailable;
        secrets.erase(name);
        return Status::Ok;
    }
    bool answers = true;
    bool refusesWrites = false;
    std::map<QString, QByteArray> secrets;
};

} // namespace hn::testing
