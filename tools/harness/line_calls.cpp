#include "harness/line_calls.h"

#include <atomic>
#include <iostream>

#include "base/json_reader.h"
#include "base/text.h"
#include "harness/line_output.h"

namespace vorlane::harness {
namespace {

void print_outcome(const std::string& id, const app::Outcome& outcome) {
  print_line(outcome.kind == app::Outcome::Kind::answer
                 ? fmt::format(R"({{"id":{},"ok":{}}})", id, outcome.text)
                 : fmt::format(R"({{"id":{},"error":{}}})", id, json_text(outcome.text)));
}

}  // namespace

void answer_line_calls(const app::CommandTable& commands) {
  const auto unanswered = std::make_shared<std::atomic<int>>(0);
  std::ios::sync_with_stdio(false);
  for (std::string line; std::getline(std::cin, line);) {
    if (trim(line).empty()) continue;
    std::string id = "null";
    try {
      Json call = parse_json(line);
      id = json_text(json_at(call, "id"));
      const auto name = read_member<std::string>(call, "command");
      ++*unanswered;
      commands.invoke_handler(name, std::move(call["args"]), [id, unanswered](const app::Outcome& outcome) {
        print_outcome(id, outcome);
        --*unanswered;
        unanswered->notify_one();
      });
    } catch (const Error& malformed) {
      print_outcome(id, {app::Outcome::Kind::rejection, malformed.what()});
    }
  }
  while (const int count = *unanswered) unanswered->wait(count);
}

}  // namespace vorlane::harness
