#include "library/opml.h"

#include <fmt/chrono.h>

#include "base/optional.h"
#include "base/pattern.h"
#include "library/lists.h"
#include "platform/folders.h"

namespace vorlane::library {
namespace {

constexpr std::string_view opml_document = R"(<?xml version="1.0" encoding="UTF-8"?>
<opml version="2.0">
  <head><title>Vorlane</title></head>
  <body>
{}  </body>
</opml>
)";

// The ampersand comes first, so that the other references are not escaped again.
constexpr std::pair<std::string_view, std::string_view> references[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};

std::string xml_escape(std::string_view text) {
  static const Pattern forbidden(R"([\x00-\x08\x0B\x0C\x0E-\x1F\x{FFFE}\x{FFFF}])");
  std::string escaped = forbidden.replace_all(text, "");
  for (const auto& [character, reference] : references) escaped = replace_all(escaped, character, reference);
  return escaped;
}

}  // namespace

std::string export_opml(AppState& app) {
  std::string outlines;
  for (const Show& show : list_shows(app)) {
    if (!show.feed_url.starts_with("http")) continue;
    outlines += fmt::format("    <outline type=\"rss\" text=\"{0}\" title=\"{0}\" xmlUrl=\"{1}\"/>\n",
                            xml_escape(show.title), xml_escape(show.feed_url));
  }

  const auto folder =
      first_of(platform::user_downloads_folder(app.environment), platform::home_folder(app.environment));
  if (!folder) throw Error("找不到下载文件夹");
  const Path path = *folder / fmt::format("Vorlane-{:%Y%m%d}.opml", fmt::localtime(std::time(nullptr)));
  platform::replace_file(path, fmt::format(opml_document, outlines));
  return path;
}

}  // namespace vorlane::library
