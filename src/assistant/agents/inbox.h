#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "assistant/agents/patience.h"
#include "base/json.h"

namespace vorlane::assistant {

/// The id of the request that a message is the reply to.
std::optional<uint64_t> replied_id(const Json& message);

/// What a tool has said. A reply that is awaited goes to its caller, and everything else into one queue.
class Inbox {
 public:
  /// None when the inbox closed first.
  using Reply = std::optional<Json>;

  /// Files lines that arrived together, all at once, skipping those that are not JSON.
  /// Waits while much is unread, so that a flooding tool fills its pipe and not the memory.
  void deliver(const std::vector<std::string>& lines);
  /// Ends every wait. What is queued can still be taken.
  void close();
  bool is_closed() const;

  std::future<Reply> await_reply(uint64_t id);
  /// None when the inbox is closed and empty.
  std::optional<Json> take(const Patience& patience);
  std::vector<Json> take_all_queued();

 private:
  struct Letter {
    Json message;
    size_t weight;
  };

  Json pop();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<uint64_t, std::promise<Reply>> pending_;
  std::deque<Letter> incoming_;
  size_t unread_weight_ = 0;
  bool closed_ = false;
};

}  // namespace vorlane::assistant
