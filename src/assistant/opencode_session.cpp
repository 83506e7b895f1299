#include "assistant/opencode_session.h"

#include "base/random.h"
#include "core/api_keys.h"

namespace vorlane::assistant {
namespace {

constexpr const char* entry = "opencode-session";

}  // namespace

const std::string& OpenCodeSession::opencode_session_id() {
  std::call_once(loaded_, [&] {
    id_ = get_api_key(app_, entry).value_or("");
    if (!id_.empty()) return;
    id_ = random_uuid();
    try {
      app_.credentials.write(entry, id_);
    } catch (const Error&) {  // NOLINT(bugprone-empty-catch): `attempt` would let `Cancelled` through
      // Unstored, it still serves for this run. Dismissing the unlock prompt does not stop the question either.
    }
  });
  return id_;
}

}  // namespace vorlane::assistant
