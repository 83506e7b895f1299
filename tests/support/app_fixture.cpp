#include "support/app_fixture.h"

#include "core/data_folder.h"

namespace vorlane::test {

AppTest::AppTest()
    : setup{
          .launch = {.environment = home.environment()},
          .desktop = desktop,
          .credentials = credentials,
          .network = {.retry_step = 1ms, .outside = outside.url()},
          .page_ports = {0, 0},  // any free one
          .agent_folders = std::vector<Path>{},
      } {}

app::Application& AppTest::application() {
  if (!application_) application_ = std::make_unique<app::Application>(setup);
  return *application_;
}

Path AppTest::data_dir() const {
  return data_folder(setup.launch.environment);
}

Json AppTest::call(const std::string& command, Json arguments) {
  return start_call(command, std::move(arguments)).get();
}

std::string AppTest::rejection(const std::string& command, Json arguments) {
  return error_of([&] { call(command, arguments); });
}

std::future<Json> AppTest::start_call(const std::string& command, Json arguments) {
  const auto promise = std::make_shared<std::promise<Json>>();
  promises_.lock()->push_back(promise);
  application().commands().invoke_handler(command, std::move(arguments), [promise](const app::Outcome& outcome) {
    if (outcome.kind == app::Outcome::Kind::answer) return promise->set_value(Json::parse(outcome.text));
    promise->set_exception(std::make_exception_ptr(Error(outcome.text)));
  });
  return promise->get_future();
}

}  // namespace vorlane::test
