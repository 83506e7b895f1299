#pragma once

#include "platform/credential_store.h"

namespace vorlane::platform {

/// The desktop's keyring, through the Secret Service. Where there is none, every call fails.
class SecretService final : public CredentialStore {
 public:
  explicit SecretService(std::string service) : service_(std::move(service)) {}

  std::optional<std::string> read(const std::string& entry) override;
  void write(const std::string& entry, const std::string& secret) override;
  void erase(const std::string& entry) override;

 private:
  std::string service_;
};

}  // namespace vorlane::platform
