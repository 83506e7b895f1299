#include "core/posters.h"

#include "base/base64.h"
#include "base/utf8.h"
#include "platform/folders.h"

namespace vorlane {
namespace {

constexpr std::string_view data_url_prefix = "data:image/png;base64,";
constexpr size_t longest_name = 60;

std::string clean_name(std::string name) {
  std::erase_if(name, [](char byte) { return byte == '\0' || contains(R"(/\:*?"<>|)", {&byte, 1}); });
  return std::string(first_characters(name, longest_name));
}

Path poster_folder(const platform::Environment& environment) {
  if (const auto downloads = platform::user_downloads_folder(environment)) return *downloads;
  if (const auto desktop = platform::user_desktop_folder(environment)) return *desktop;
  throw Error("找不到下载文件夹");
}

}  // namespace

std::string save_image(AppState& app, const std::string& name, const std::string& base64) {
  std::string_view encoded = base64;
  while (encoded.starts_with(data_url_prefix)) encoded.remove_prefix(data_url_prefix.size());
  const std::string bytes = decode_base64(encoded);

  const Path folder = poster_folder(app.environment);
  const std::string stem = clean_name(name);
  Path path = folder / (stem + ".png");
  for (int number = 2; !platform::write_new_file(path, bytes); ++number) {
    path = folder / fmt::format("{} {}.png", stem, number);
  }
  return path;
}

}  // namespace vorlane
