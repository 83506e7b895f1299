#include "assistant/chat_stream.h"

#include "base/json.h"
#include "support/checks.h"

namespace vorlane::test {
namespace {

using assistant::Protocol;

constexpr const char* only_thinking = "模型把篇幅都用在了思考上，没有写出正文。请重试，或换一个不带深度思考的模型";

std::string data(const std::string& payload) {
  return "data: " + payload + "\n\n";
}

std::string deltas(const std::vector<std::string>& pieces) {
  std::string body;
  for (const std::string& piece : pieces) {
    body += data(fmt::format(R"({{"choices":[{{"delta":{{"content":{}}}}}]}})", json_text(piece)));
  }
  return body;
}

struct Reading {
  /// The answer, or the error's text.
  std::string outcome;
  std::vector<std::string> pieces;
};

Reading read_in_chunks(Protocol protocol, std::string_view body, size_t chunk_size) {
  Reading reading;
  assistant::ChatStreamState stream(protocol, [&](std::string_view piece) { reading.pieces.emplace_back(piece); });
  try {
    for (size_t start = 0; start < body.size(); start += chunk_size) stream.read(body.substr(start, chunk_size));
    reading.outcome = stream.finish();
  } catch (const Error& failure) {
    reading.outcome = failure.what();
  }
  return reading;
}

void expect_however_cut(Protocol protocol, const std::vector<std::pair<std::string, Reading>>& cases) {
  for (const auto& [body, expected] : cases) {
    for (size_t size = 1; size <= body.size(); ++size) {
      const Reading reading = read_in_chunks(protocol, body, size);
      ASSERT_EQ(reading.outcome, expected.outcome) << body << " in chunks of " << size;
      ASSERT_EQ(reading.pieces, expected.pieces) << body << " in chunks of " << size;
    }
  }
}

TEST(ChatStream, ReadsOpenAiEventsHoweverTheyAreCut) {
  expect_however_cut(
      Protocol::openai,
      {
          {deltas({"\n\n你好", "", "，世界 "}), {"你好，世界 ", {"\n\n你好", "，世界 "}}},
          {": hi\r\nevent: x\r\ndata: {oops\r\ndata:{\"choices\":[{\"delta\":{\"content\":\"a\xff\"}}]}\r\n",
           {"a\uFFFD", {"a\uFFFD"}}},
          {deltas({"a"}) + data("[DONE]") + deltas({"b"}), {"a", {"a"}}},
          {deltas({"a"}) + R"(data: {"choices":[{"delta":{"content":"end"}}]})", {"a", {"a"}}},
          {data(R"({"choices":[{"delta":{"content":[{"type":"text","text":"a"},{"type":"image","text":"x"},)"
                R"({"type":"output_text","text":"b"},{"text":"c"},"d"]}}]})"),
           {"abc", {"abc"}}},
          {deltas({"a"}) + data(R"({"error":{"message":"busy"}})"), {"模型服务出错：busy", {"a"}}},
          {data(R"({"choices":[{"delta":{"reasoning_content":"hm"}}]})"), {only_thinking}},
          {data(R"({"choices":[{"delta":{"reasoning":"hm"}}]})"), {only_thinking}},
          {data(R"({"choices":[{"finish_reason":"length"}]})"), {only_thinking}},
          {data(R"({"choices":[{"delta":{"reasoning":"","content":" "}}]})"), {"模型没有返回内容", {" "}}},
      });
}

TEST(ChatStream, ReadsAnthropicEventsHoweverTheyAreCut) {
  const std::string text =
      "event: content_block_delta\n" + data(R"({"type":"content_block_delta","delta":{"text":"嗨"}})");
  const std::string thought = data(R"({"type":"content_block_delta","delta":{"thinking":""}})");
  expect_however_cut(
      Protocol::anthropic,
      {
          {thought + text + data(R"({"type":"ping","delta":{"text":"x"}})"), {"嗨", {"嗨"}}},
          {thought, {only_thinking}},
          {data(R"({"type":"message_delta","delta":{"stop_reason":"max_tokens"}})"), {only_thinking}},
          {text + data(R"({"type":"error","error":{"message":"busy"}})"), {"模型服务出错：busy", {"嗨"}}},
          {data(R"({"type":"error"})"), {"模型服务出错：未知错误"}},
      });
}

TEST(ChatStream, ReadsOneDocumentFromAServerThatDoesNotStream) {
  expect_however_cut(
      Protocol::openai,
      {
          {"{\n \"choices\": [{\"message\":\n {\"content\": \"<think>hm</think>好\"}}]\n}", {"好", {"好"}}},
          {R"({"content":[{"type":"text","text":"a"}]})", {"a", {"a"}}},
          {R"({"choices":[{"message":{"reasoning":""}}]})", {only_thinking}},
          {R"({"content":[],"stop_reason":"max_tokens"})", {only_thinking}},
          {R"({"error":{"message":"no"}})", {"模型服务出错：no"}},
          {"<html>", {"模型没有返回内容"}},
          {R"(data: {"choices":[{"delta":{"content":"cut"}}]})", {"模型没有返回内容"}},
      });
}

TEST(ChatStream, DropsThinkBlocksWhereverThePiecesEnd) {
  const std::pair<std::string, std::string> cases[] = {
      {"<think>a <think> b</think>one<think></think> two", "one two"},
      {"1 << 2 </think> <thin> <THINK>", "1 << 2 </think> <thin> <THINK>"},
      {"a <<think>b<</think>c <thi", "a <c <thi"},
      {"a<think>never closed</thi", "a"},
      {"<think>only this</think>", only_thinking},
  };
  for (const auto& [text, expected] : cases) {
    for (size_t size = 1; size <= text.size(); ++size) {
      std::vector<std::string> pieces;
      for (size_t start = 0; start < text.size(); start += size) pieces.push_back(text.substr(start, size));
      ASSERT_EQ(read_in_chunks(Protocol::openai, deltas(pieces), 4096).outcome, expected) << "pieces of " << size;
    }
  }
}

}  // namespace
}  // namespace vorlane::test
