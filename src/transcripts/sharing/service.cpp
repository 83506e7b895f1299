#include "transcripts/sharing/service.h"

#include "base/attempt.h"
#include "base/json_reader.h"
#include "core/settings.h"
#include "manifest/addresses.h"
#include "manifest/configuration.h"
#include "net/status.h"
#include "transcripts/sharing/keys.h"

namespace vorlane::transcripts {
namespace {

/// Short, because the user waits for these.
constexpr Duration lookup_limit = 8s;

std::string address_of(const SharedCollection& collection) {
  return fmt::format("{}/api/v1/{}", manifest::maker_api, collection.name);
}

net::Request json_post(AppState& app, std::string address, std::string body, Duration time_limit) {
  return {
      .method = net::Method::post,
      .url = std::move(address),
      .headers = {{"Content-Type", "application/json"}},
      .body = std::move(body),
      .time_limit = time_limit,
      .cancel = app.tasks.stopping(),
  };
}

std::string exchange(AppState& app, const SharedCollection& collection, net::Request request) {
  net::Response response = app.network.http_client().send(std::move(request));
  if (!response.ok()) throw Error("shared {}: HTTP {}", collection.name, net::status_with_phrase(response.status()));
  return response.text();
}

}  // namespace

bool may_upload(AppState& app, const Episode& episode) {
  if (share_keys(episode).empty()) return false;
  const Json settings = attempt([&] { return get_settings(app); }).value_or(nullptr);
  return boolean_at(settings, "shareTranscripts").value_or(true);
}

void to_json(OrderedJson& json, const ShareClient& client) {
  json = {{"app", manifest::package_name}, {"version", manifest::version}, {"install", client.install}};
}

std::string SharedCollection::look_up(AppState& app, const Episode& episode, const CancelFlag& cancel) const {
  const auto keys = share_keys(episode);
  if (keys.empty()) throw Error("shared {}: the episode has no key", name);
  return exchange(
      app, *this,
      {.url = address_of(*this) + '?' + share_key_query(keys), .time_limit = lookup_limit, .cancel = cancel});
}

std::string SharedCollection::upload(AppState& app, std::string body) const {
  return exchange(app, *this, json_post(app, address_of(*this), std::move(body), upload_limit));
}

std::string SharedCollection::check_existence(AppState& app, std::string body) const {
  return exchange(app, *this, json_post(app, address_of(*this) + "/exists", std::move(body), lookup_limit));
}

Json parse_reply(std::string_view body, std::initializer_list<std::string> members) {
  Json reply = parse_json(body);
  if (reply.is_array() && reply.size() == members.size()) {
    Json record;
    for (size_t place = 0; const std::string& member : members) record[member] = std::move(reply[place++]);
    return record;
  }
  if (!reply.is_object()) throw_wrong_type(reply, "an object");
  const auto names = member_names(body);
  for (const std::string& member : members) {
    if (names.count(member) > 1) throw Error("duplicate field `{}`", member);
  }
  return reply;
}

}  // namespace vorlane::transcripts
