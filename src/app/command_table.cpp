#include "app/command_table.h"

#include <cstdio>

#include "base/json.h"
#include "base/utf8.h"

namespace vorlane::app {
namespace {

Outcome rejection(std::string text) {
  return {Outcome::Kind::rejection, to_valid_utf8(std::move(text))};
}

Outcome run(const std::string& name, const CommandTable::Body& body, const Json& arguments) {
  try {
    return {Outcome::Kind::answer, body(arguments)};
  } catch (const Error& failure) {
    return rejection(failure.what());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "Vorlane: %s failed unexpectedly: %s\n", name.c_str(), failure.what());
    return rejection(failure.what());
  }
}

}  // namespace

void CommandTable::add(std::string name, Mode mode, Body body) {
  commands_.emplace(std::move(name), Command{mode, std::move(body)});
}

void CommandTable::invoke_handler(const std::string& name, Json arguments, const Responder& respond) const {
  const auto found = commands_.find(name);
  if (found == commands_.end()) return respond(rejection(fmt::format("Command {} not found", name)));

  const Body& body = found->second.body;
  if (found->second.mode == Mode::sync) return respond(run(name, body, arguments));
  try {
    tasks_.start([name, &body, arguments = std::move(arguments), respond] { respond(run(name, body, arguments)); });
  } catch (const std::system_error& no_thread) {
    respond(rejection(no_thread.what()));
  }
}

}  // namespace vorlane::app
