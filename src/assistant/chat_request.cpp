#include "assistant/chat_request.h"

#include "base/json_reader.h"

namespace vorlane::assistant {

Message Message::from_json(const Json& record) {
  return {.role = read_member<std::string>(record, "role"), .content = read_member<std::string>(record, "content")};
}

}  // namespace vorlane::assistant
