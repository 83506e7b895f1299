#include "harness/options.h"

#include "base/error.h"

namespace vorlane::harness {
namespace {

CannotStart usage() {
  return CannotStart("usage: vorlane-harness [--window] [--outside URL] [--tools DIR] [--update-key TEXT]");
}

}  // namespace

Options Options::parse(const std::vector<std::string>& arguments) {
  Options options;
  for (auto word = arguments.begin(); word != arguments.end(); ++word) {
    const auto value = [&] { return ++word != arguments.end() ? *word : throw usage(); };
    if (*word == "--window") {
      options.window = true;
    } else if (*word == "--outside") {
      options.outside = net::Url::try_parse(value());
      if (!options.outside) throw usage();
    } else if (*word == "--tools") {
      options.tool_folders = {std::filesystem::absolute(value())};
    } else if (*word == "--update-key") {
      options.update_key = value();
    } else {
      throw usage();
    }
  }
  return options;
}

}  // namespace vorlane::harness
