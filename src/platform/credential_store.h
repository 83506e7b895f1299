#pragma once

#include <optional>
#include <string>

namespace vorlane::platform {

/// Where secrets are kept, by entry name. Any call can wait on an unlock prompt, and can throw.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  virtual std::optional<std::string> read(const std::string& entry) = 0;
  virtual void write(const std::string& entry, const std::string& secret) = 0;
  virtual void erase(const std::string& entry) = 0;
};

}  // namespace vorlane::platform
