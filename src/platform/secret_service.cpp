#include "platform/secret_service.h"

#include <libsecret/secret.h>

#include "base/cancel_flag.h"
#include "base/handle.h"

namespace vorlane::platform {
namespace {

const SecretSchema schema = {
    .name = "org.freedesktop.Secret.Generic",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"username", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

void throw_if_failed(GError* failure) {
  const Handle<GError, g_error_free> owned(failure);
  if (owned) throw Error("无法使用系统密钥环：{}", owned->message);
}

}  // namespace

std::optional<std::string> SecretService::read(const std::string& entry) {
  GError* failure = nullptr;
  const Handle<gchar, secret_password_free> secret(secret_password_lookup_sync(
      &schema, nullptr, &failure, "service", service_.c_str(), "username", entry.c_str(), nullptr));
  throw_if_failed(failure);
  if (!secret) return std::nullopt;
  return secret.get();
}

void SecretService::write(const std::string& entry, const std::string& secret) {
  const std::string label = entry + '.' + service_;
  GError* failure = nullptr;
  const bool stored =
      secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &failure,
                                 "service", service_.c_str(), "username", entry.c_str(), nullptr) != 0;
  throw_if_failed(failure);
  if (!stored) throw Cancelled();  // The user dismissed the unlock prompt.
}

void SecretService::erase(const std::string& entry) {
  GError* failure = nullptr;
  secret_password_clear_sync(&schema, nullptr, &failure, "service", service_.c_str(), "username", entry.c_str(),
                             nullptr);
  throw_if_failed(failure);
}

}  // namespace vorlane::platform
