#include "delivery/page_bundles.h"

#include "base/attempt.h"
#include "base/json.h"
#include "base/random.h"
#include "base/scope_exit.h"
#include "manifest/configuration.h"
#include "platform/archives.h"

namespace vorlane::delivery {

void to_json(OrderedJson& json, const UiReadyInfo& info) {
  json = {{"shell", manifest::version}, {"build", info.build}, {"makerServices", info.maker_services}};
}

PageBundles::PageBundles(AppState& app) : app_(app), served_ui_folder_(select_ui_bundle_at_start()) {}

std::optional<Path> PageBundles::select_ui_bundle_at_start() const {
  const auto lock = lock_state();
  BundleState state = read_ui_state(app_.data_dir);
  state.fail_booting();  // The last run ended before its page confirmed.

  const auto if_sound = [&](std::optional<Build> build) {
    return usable_folder(build) && !state.has_failed(*build) ? build : std::nullopt;
  };
  state.booting = if_sound(std::exchange(state.staged, std::nullopt));
  state.committed = if_sound(state.committed);
  write_state_if_possible(state);
  return usable_folder(state.booting ? state.booting : state.committed);
}

UiReadyInfo PageBundles::ui_ready() {
  const auto lock = lock_state();
  BundleState state = read_ui_state(app_.data_dir);
  if (state.booting) {
    state.committed = std::exchange(state.booting, std::nullopt);
    write_state_if_possible(state);
  }
  prune_ui_bundles(app_.data_dir, state, served_ui_folder());
  return {state.committed, app_.maker_services};
}

void PageBundles::ota_commit_and_switch(Duration time_limit) {
  app_.tasks.stopping().sleep_for(time_limit);
  const auto lock = lock_state();
  BundleState state = read_ui_state(app_.data_dir);
  if (!state.booting) return;
  state.fail_booting();
  write_state_if_possible(state);
  served_ui_folder_.set(usable_folder(state.committed));
  app_.desktop.reload_page();
}

bool PageBundles::stage(Build build, std::string_view archive) {
  const auto lock = lock_state();
  BundleState state = read_ui_state(app_.data_dir);
  if (!state.can_stage(build)) return false;
  unpack(build, archive);
  state.staged = build;
  state.max_seen = build;
  write_ui_state(app_.data_dir, state);
  prune_ui_bundles(app_.data_dir, state, served_ui_folder());
  return true;
}

bool PageBundles::roll_back(Build build) {
  const auto lock = lock_state();
  const BundleState before = read_ui_state(app_.data_dir);
  if (!before.committed && !before.booting && !before.staged) return false;
  const BundleState state{.failed = before.failed, .max_seen = std::max(before.max_seen, build)};
  write_ui_state(app_.data_dir, state);
  prune_ui_bundles(app_.data_dir, state, served_ui_folder());
  return true;
}

std::string PageBundles::rollout_identity() {
  const auto lock = lock_state();
  const Path file = ui_folder(app_.data_dir) / "install-id";
  std::string identity(trim(platform::read_file(file).value_or("")));
  if (!identity.empty()) return identity;
  identity = random_uuid();
  // If it cannot be stored, it serves for this check all the same.
  attempt([&] { platform::replace_file(file, identity); });
  return identity;
}

void PageBundles::unpack(Build build, std::string_view archive) const {
  const Path folder = ui_bundle_dir(app_.data_dir, build);
  const Path working_folder = Path(folder) += ".tmp";
  platform::remove_quietly(working_folder);
  const ScopeExit clean_up([&] { platform::remove_quietly(working_folder); });
  platform::unpack_archive(archive, working_folder);
  if (!platform::is_file(working_folder / "index.html")) throw Error("界面更新包缺少 index.html");
  platform::remove_quietly(folder);
  platform::rename_path(working_folder, folder);
}

std::optional<platform::FolderLock> PageBundles::lock_state() const {
  try {
    platform::create_folders(ui_folder(app_.data_dir));
    return platform::FolderLock(ui_folder(app_.data_dir));
  } catch (const Error&) {
    return std::nullopt;  // Without the folder there is no state to guard.
  }
}

void PageBundles::write_state_if_possible(const BundleState& state) const {
  // The page must appear even on a full disk. The next read sees the older state.
  attempt([&] { write_ui_state(app_.data_dir, state); });
}

std::optional<Path> PageBundles::usable_folder(std::optional<Build> build) const {
  if (!build || !ui_bundle_has_index(app_.data_dir, *build)) return std::nullopt;
  return ui_bundle_dir(app_.data_dir, *build);
}

}  // namespace vorlane::delivery
