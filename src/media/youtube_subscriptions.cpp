#include "media/youtube_subscriptions.h"

#include <set>

#include "base/json.h"
#include "base/pattern.h"
#include "manifest/addresses.h"

namespace vorlane::media {
namespace {

/// The largest, which comes last. YouTube leaves the scheme off these addresses.
std::optional<std::string> thumbnail_of(const Json& entry) {
  const auto& thumbnails = elements_at(entry, "thumbnails");
  if (thumbnails.empty()) return std::nullopt;
  const auto address = text_at(thumbnails.back(), "url");
  return address && address->starts_with("//") ? "https:" + *address : address;
}

std::vector<YoutubeChannel> read_channels(const Json& listing) {
  static const Pattern channel_id("^UC[A-Za-z0-9_-]+$");
  std::vector<YoutubeChannel> channels;
  std::set<std::string> seen;
  for (const Json& entry : elements_at(listing, "entries")) {
    const std::string id = text_at(entry, "channel_id").value_or(text_at(entry, "id").value_or(""));
    if (!channel_id.found_in(id) || !seen.insert(id).second) continue;
    channels.push_back({id, text_at(entry, "title").value_or(id), thumbnail_of(entry)});
  }
  return channels;
}

Error listing_error(const platform::ProcessResult& result) {
  static const Pattern wants_login(R"((?i)\b(log|sign) ?in\b|authentication|HTTP Error 401)");
  if (result.timed_out) return Error("读取浏览器登录信息超时");
  const std::string complaint = tool_complaint(result);
  if (wants_login.found_in(complaint)) return Error("这个浏览器里没有登录 YouTube");
  return Error("没有读到 YouTube 的订阅页：{}", complaint);
}

}  // namespace

void to_json(OrderedJson& json, const YoutubeChannel& channel) {
  json = {{"id", channel.id}, {"title", channel.title}, {"thumbnail", channel.thumbnail}};
}

std::vector<YoutubeChannel> youtube_subscriptions(AppState& app, DownloadTool& tool, const std::string& browser_id) {
  const auto browser = find_browser(browser_id);
  if (!browser) throw Error("不支持这个浏览器");

  const ToolRun run{
      .options = {"-J", "--flat-playlist"},
      .address = std::string(manifest::youtube_subscriptions_page),
      .process = {.time_limit = tool.limits().subscription_import, .cancel = app.tasks.stopping()},
  };
  tool.ensure_installed(app.tasks.stopping());
  const auto result = tool.run_with_login(run, *browser);
  if (!result.succeeded()) throw listing_error(result);

  const auto listing = try_parse_json(result.output);
  if (!listing || !listing->is_object()) throw Error("没有读到 YouTube 的订阅页");
  auto channels = read_channels(*listing);
  if (channels.empty()) throw Error("这个浏览器里没有登录 YouTube，或者还没有订阅任何频道");
  return channels;
}

}  // namespace vorlane::media
