#pragma once

#include <map>

#include "base/guarded.h"
#include "platform/credential_store.h"

namespace vorlane::harness {

/// Keeps keys for the run only, and away from the developer's keyring.
class MemoryCredentials final : public platform::CredentialStore {
 public:
  std::optional<std::string> read(const std::string& entry) override {
    const auto secrets = secrets_.lock();
    return secrets->contains(entry) ? std::optional(secrets->at(entry)) : std::nullopt;
  }
  void write(const std::string& entry, const std::string& secret) override { (*secrets_.lock())[entry] = secret; }
  void erase(const std::string& entry) override { secrets_.lock()->erase(entry); }

 private:
  Guarded<std::map<std::string, std::string>> secrets_;
};

}  // namespace vorlane::harness
