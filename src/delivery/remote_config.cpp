#include "delivery/remote_config.h"

#include "base/json.h"
#include "core/stored_texts.h"
#include "manifest/addresses.h"

namespace vorlane::delivery {

void refresh_config(AppState& app, const Publisher& publisher, media::YoutubePlayer& youtube_player) {
  const Json configuration = parse_json(publisher.fetch_signed(std::string(manifest::remote_config_address)));
  youtube_player.apply_youtube_clients(configuration);
  put_setting(*app.db.lock(), remote_config_row, json_text(configuration));
}

}  // namespace vorlane::delivery
