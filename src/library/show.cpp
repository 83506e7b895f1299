#include "library/show.h"

#include "base/digest.h"
#include "base/json_reader.h"

namespace vorlane::library {

Show Show::from_json(const Json& json) {
  using OptionalText = std::optional<std::string>;
  return {
      .id = read_member<std::string>(json, "id"),
      .kind = read_member<std::string>(json, "kind"),
      .title = read_member<std::string>(json, "title"),
      .author = read_member<OptionalText>(json, "author"),
      .cover = read_member<OptionalText>(json, "cover"),
      .feed_url = read_member<std::string>(json, "feedUrl"),
      .link = read_member<OptionalText>(json, "link"),
      .description = read_member<OptionalText>(json, "description"),
      .updated_at = read_member<int64_t>(json, "updatedAt"),
      .unplayed = read_member<std::optional<int64_t>>(json, "unplayed").value_or(0),
  };
}

void to_json(OrderedJson& json, const Show& show) {
  json = {
      {"id", show.id},
      {"kind", show.kind},
      {"title", show.title},
      {"author", show.author},
      {"cover", show.cover},
      {"feedUrl", show.feed_url},
      {"link", show.link},
      {"description", show.description},
      {"updatedAt", show.updated_at},
      {"unplayed", show.unplayed},
  };
}

std::string show_id_of(std::string_view feed_url) {
  return short_id(feed_url, 16);
}

Episode new_episode(std::string_view show_id, std::string guid) {
  return {
      .id = short_id(fmt::format("{}:{}", show_id, guid), 20),
      .show_id = std::string(show_id),
      .guid = std::move(guid),
  };
}

}  // namespace vorlane::library
