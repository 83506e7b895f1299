#include "assistant/chat_stream.h"

#include "base/text.h"
#include "net/network_error.h"

namespace vorlane::assistant {
namespace {

constexpr std::string_view data_field = "data:";
constexpr size_t largest_document = 4'000'000;

std::string final_answer(const std::string& answer, bool thinking, bool truncated) {
  if (const auto visible = trim(answer); !visible.empty()) return answer.substr(visible.data() - answer.data());
  if (thinking || truncated) throw Error("模型把篇幅都用在了思考上，没有写出正文。请重试，或换一个不带深度思考的模型");
  throw Error("模型没有返回内容");
}

}  // namespace

void ChatStreamState::read(std::string_view chunk) {
  lines_.append(chunk);
  read_lines();
}

std::string ChatStreamState::finish() {
  // A last line without its line end may have been cut short, so it counts only as the end of a plain document.
  if (!saw_data_) take(events_.read_document(other_lines_ + lines_.unfinished_line()));
  append(filter_.finish());
  return final_answer(answer_, saw_reasoning_ || filter_.saw_thinking(), truncated_);
}

void ChatStreamState::read_lines() {
  while (!done_) {
    const auto line = lines_.next_line();
    if (!line) return;
    read_line(trim(*line));
  }
}

void ChatStreamState::read_line(std::string_view line) {
  if (!line.starts_with(data_field)) {
    if (!saw_data_ && other_lines_.size() < largest_document) other_lines_.append(line) += '\n';
    return;
  }
  saw_data_ = true;
  const auto payload = trim(line.substr(data_field.size()));
  if (payload == "[DONE]") {
    done_ = true;
  } else {
    take(protocol_ == Protocol::anthropic ? events_.read_anthropic_event(payload) : events_.read_openai_event(payload));
  }
}

void ChatStreamState::take(const ChatEvent& event) {
  saw_reasoning_ |= event.has_reasoning;
  truncated_ |= event.truncated;
  append(filter_.strip_think_tags(event.text));
}

void ChatStreamState::append(std::string_view piece) {
  if (piece.empty()) return;
  answer_ += piece;
  on_piece_(piece);
}

std::string read_chat_stream(net::Response response, Protocol protocol, const PieceHandler& on_piece) {
  ChatStreamState stream(protocol, on_piece);
  try {
    for (std::optional<std::string> chunk; !stream.is_done() && (chunk = response.next_chunk());) stream.read(*chunk);
  } catch (const net::NetworkError& failure) {
    throw Error("连接中断：{}", failure.what());
  }
  return stream.finish();
}

}  // namespace vorlane::assistant
