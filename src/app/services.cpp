#include "app/services.h"

#include "core/data_folder.h"
#include "core/schema.h"

namespace vorlane::app {
namespace {

AppState open_app_state(const Setup& setup) {
  const platform::Environment& environment = setup.launch.environment;
  const Path data_dir = data_folder(environment);
  platform::create_private_folder(data_dir);
  return {
      .data_dir = data_dir,
      .db = Guarded(open_database(data_dir)),
      .environment = environment,
      .network = net::Network(setup.network, environment),
      .credentials = setup.credentials,
      .desktop = setup.desktop,
      .maker_services = setup.maker_services,
  };
}

}  // namespace

Services::Services(const Setup& setup)
    : state(open_app_state(setup)),
      youtube_player(state),
      download_tool(state, setup.download_tool_limits),
      video_streams(state, download_tool),
      refresher(state, setup.refresh_limit),
      models(state),
      transcriber(state, download_tool, models, setup.launch),
      publisher(state, setup.update_key),
      updater(state.desktop, publisher, setup.launch.program),
      bundles(state),
      page_server(bundles, state.downloads_folder(), setup.page_ports),
      assistant(state, setup.assistant_limits, setup.agent_folders) {}

}  // namespace vorlane::app
