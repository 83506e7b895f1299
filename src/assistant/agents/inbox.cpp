#include "assistant/agents/inbox.h"

#include "base/text.h"

namespace vorlane::assistant {
namespace {

// A message weighs about as many bytes as it takes in memory.
constexpr size_t empty_message_weight = 512;
constexpr size_t most_unread_weight = 64 << 20;

}  // namespace

std::optional<uint64_t> replied_id(const Json& message) {
  const bool is_reply = !message.contains("method") && (message.contains("result") || message.contains("error"));
  const Json& id = json_at(message, "id");
  return is_reply && id.is_number_unsigned() ? std::optional(id.get<uint64_t>()) : std::nullopt;
}

void Inbox::deliver(const std::vector<std::string>& lines) {
  std::vector<Letter> letters;
  for (const std::string& line : lines) {
    if (auto message = try_parse_json(trim(line))) {
      letters.push_back({std::move(*message), empty_message_weight + line.size()});
    }
  }

  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return closed_ || unread_weight_ < most_unread_weight; });
  for (Letter& letter : letters) {
    if (const auto id = replied_id(letter.message); id && pending_.contains(*id)) {
      pending_.extract(*id).mapped().set_value(std::make_optional(std::move(letter.message)));
    } else {
      unread_weight_ += letter.weight;
      incoming_.push_back(std::move(letter));
    }
  }
  changed_.notify_all();
}

void Inbox::close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  for (auto& [id, slot] : std::exchange(pending_, {})) slot.set_value(std::nullopt);
  changed_.notify_all();
}

bool Inbox::is_closed() const {
  const std::lock_guard lock(mutex_);
  return closed_;
}

std::future<Inbox::Reply> Inbox::await_reply(uint64_t id) {
  std::promise<Reply> slot;
  auto reply = slot.get_future();
  const std::lock_guard lock(mutex_);
  if (closed_) {
    slot.set_value(std::nullopt);
  } else {
    pending_.emplace(id, std::move(slot));
  }
  return reply;
}

std::optional<Json> Inbox::take(const Patience& patience) {
  std::unique_lock lock(mutex_);
  while (true) {
    patience.throw_if_spent();
    if (!incoming_.empty()) return std::make_optional(pop());
    if (closed_) return std::nullopt;
    changed_.wait_for(lock, CancelFlag::poll_interval);
  }
}

std::vector<Json> Inbox::take_all_queued() {
  const std::lock_guard lock(mutex_);
  std::vector<Json> messages;
  while (!incoming_.empty()) messages.push_back(pop());
  return messages;
}

Json Inbox::pop() {
  Letter letter = std::move(incoming_.front());
  incoming_.pop_front();
  unread_weight_ -= letter.weight;
  changed_.notify_all();
  return std::move(letter.message);
}

}  // namespace vorlane::assistant
