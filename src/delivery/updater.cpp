#include "delivery/updater.h"

#include "delivery/channel.h"
#include "delivery/signature.h"
#include "manifest/addresses.h"
#include "manifest/configuration.h"

namespace vorlane::delivery {
namespace {

constexpr int no_content = 204;
constexpr size_t largest_executable = 256 << 20;

std::optional<Release> find_newer_release(const Publisher& publisher, std::optional<Duration> time_limit) {
  std::string last_error;
  for (const std::string_view endpoint : manifest::update_endpoints) {
    try {
      net::Response response = publisher.get(std::string(endpoint), time_limit);
      if (response.status() == no_content) return std::nullopt;
      return read_newer_release(response.text(), manifest::version, manifest::platform_name);
    } catch (const net::NetworkError& failure) {
      last_error = net::network_error_message(failure);
    } catch (const Error& failure) {
      last_error = failure.what();
    }
  }
  throw Error(last_error);
}

std::string download_executable(const Publisher& publisher, const Release& release, Channel& progress) try {
  const std::string& key = publisher.public_key();
  net::Response response = publisher.get(release.url);
  progress.send({{"event", "Started"}, {"data", {{"contentLength", response.content_length().value_or(0)}}}});
  std::string executable;
  while (const auto chunk = response.next_chunk()) {
    if (executable.size() + chunk->size() > largest_executable) throw Error("更新包太大");
    executable += *chunk;
    progress.send({{"event", "Progress"}, {"data", {{"chunkLength", chunk->size()}}}});
  }
  verify_signed_payload(key, executable, release.signature);
  progress.send({{"event", "Finished"}});
  return executable;
} catch (const net::NetworkError& failure) {
  throw Error(net::network_error_message(failure));
} catch (const WrongSignature&) {
  throw Error("更新包的签名不对");
}

}  // namespace

void to_json(OrderedJson& json, const UpdateInfo& info) {
  json = {{"id", info.id}, {"version", info.version}, {"notes", info.notes}};
}

std::optional<UpdateInfo> Updater::check(std::optional<uint32_t> timeout_milliseconds) {
  const auto release = find_newer_release(publisher_, std::optional<Duration>(timeout_milliseconds));
  if (!release) return std::nullopt;
  const auto updates = updates_.lock();
  const UpdateId id = ++updates->last_id;
  updates->by_id[id] = std::make_shared<Update>(*release);
  return UpdateInfo{id, release->version, release->notes};
}

void Updater::download(UpdateId id, const std::string& progress_channel) {
  Channel progress(desktop_, progress_channel);
  const auto update = require_update(id);
  update->executable.set(download_executable(publisher_, update->release, progress));
}

void Updater::install(UpdateId id) {
  const auto update = require_update(id);
  const auto executable = update->executable.lock();
  if (!*executable) throw Error("更新还没有下载");
  try {
    platform::replace_program(program_, **executable);
  } catch (const SystemError& failure) {
    throw Error("无法替换 {}：{}", program_.native(), failure.what());
  }
}

void Updater::download_and_install(UpdateId id, const std::string& progress_channel) {
  download(id, progress_channel);
  install(id);
}

void Updater::close(UpdateId id) {
  updates_.lock()->by_id.erase(id);
}

std::shared_ptr<Updater::Update> Updater::require_update(UpdateId id) {
  const auto updates = updates_.lock();
  const auto found = updates->by_id.find(id);
  if (found == updates->by_id.end()) throw Error("这个更新已失效，请重新检查");
  return found->second;
}

}  // namespace vorlane::delivery
