#pragma once

#include <string>
#include <string_view>

#include "base/json_fwd.h"
#include "net/headers.h"

namespace vorlane::assistant {

enum class Protocol { openai, anthropic, local_agent };

/// Who answers: a language-model API, or an agent tool on this machine.
struct Provider {
  static Provider from_json(const Json& record);

  /// Both accept a base address as users paste it: the service's root, or the whole address of its chat.
  std::string chat_address() const;
  std::string models_address() const;
  net::Headers key_headers(const std::string& key) const;

  /// Also the name of its key's credential entry.
  std::string id;
  Protocol protocol = Protocol::openai;
  std::string base_url;
  std::string model;
};

}  // namespace vorlane::assistant
