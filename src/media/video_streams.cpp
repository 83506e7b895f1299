#include "media/video_streams.h"

#include "base/json.h"
#include "media/stream_cache.h"
#include "media/video_id.h"

namespace vorlane::media {
namespace {

enum class Mode { native_hls, proxy_hls, mp4 };

Mode read_mode(const std::optional<std::string>& name) {
  if (!name || name == "native-hls") return Mode::native_hls;
  if (name == "proxy-hls") return Mode::proxy_hls;
  if (name == "mp4") return Mode::mp4;
  throw Error("unknown stream mode `{}`", *name);
}

}  // namespace

void to_json(OrderedJson& json, const StreamInfo& stream) {
  json = {{"url", stream.url}, {"kind", stream.kind}};
}

StreamInfo VideoStreams::youtube_stream(const std::string& video_id, const std::optional<std::string>& mode,
                                        std::optional<bool> fresh) {
  const Mode wanted = read_mode(mode);
  // The page asks for fresh addresses when the cached ones have failed it, so they go even if no others can be had.
  if (fresh == true) cache_streams(app_.data_dir, video_id, {});
  const auto cached = fresh == true ? std::nullopt : find_cached_streams(app_.data_dir, video_id);
  const StreamAddresses addresses = cached ? *cached : resolve(video_id);

  if (addresses.hls && wanted == Mode::native_hls) return {*addresses.hls, "hls"};
  if (addresses.hls && wanted == Mode::proxy_hls) return {through_proxy(*addresses.hls), "hls"};
  if (addresses.mp4) return {*addresses.mp4, "mp4"};
  throw Error("这个视频没有可直接播放的格式");
}

StreamAddresses VideoStreams::resolve(const std::string& video_id) {
  const ToolRun run{
      .options = {"-J", "--no-playlist"},
      .address = watch_address(video_id),
      .process = {.time_limit = tool_.limits().format_listing, .cancel = app_.tasks.stopping()},
  };
  const auto announce = [&](std::string_view stage, Share progress) {
    app_.desktop.emit("yt-stream",
                      json_text(OrderedJson{{"videoId", video_id}, {"stage", stage}, {"progress", progress}}));
  };
  tool_.ensure_installed(app_.tasks.stopping(), throttled([&](Share progress) { announce("tool", progress); }));
  announce("resolve", std::nullopt);

  const auto result = tool_.run_past_bot_check(run);
  if (result.timed_out) throw Error("获取视频地址超时，请检查网络或代理");
  const auto listing = result.succeeded() ? try_parse_json(result.output) : std::nullopt;
  if (!listing) throw Error("无法获取视频地址：{}", tool_complaint(result));

  StreamAddresses addresses = read_stream_addresses(*listing, unix_milliseconds());
  cache_streams(app_.data_dir, video_id, addresses);
  return addresses;
}

std::string VideoStreams::through_proxy(std::string_view playlist_address) {
  const auto proxy = proxy_.lock();
  if (!*proxy) proxy->emplace(app_);
  return (*proxy)->playlist_address(playlist_address);
}

}  // namespace vorlane::media
