#include "delivery/bundle_state.h"

#include <algorithm>

#include "base/json_reader.h"
#include "base/pattern.h"
#include "base/text.h"
#include "manifest/configuration.h"

namespace vorlane::delivery {
namespace {

Path state_file(const Path& data_dir) {
  return ui_folder(data_dir) / "state.json";
}

}  // namespace

bool BundleState::has_failed(Build build) const {
  return std::ranges::count(failed, build) > 0;
}

bool BundleState::can_stage(Build build) const {
  const Build newest = staged.value_or(booting.value_or(committed.value_or(0)));
  return build > std::max(newest, max_seen) && !has_failed(build);
}

void BundleState::fail_booting() {
  if (booting && !has_failed(*booting)) failed.push_back(*booting);
  booting.reset();
}

Path ui_folder(const Path& data_dir) {
  return data_dir / "ui";
}

Path ui_bundle_dir(const Path& data_dir, Build build) {
  return ui_folder(data_dir) / std::to_string(build);
}

bool ui_bundle_has_index(const Path& data_dir, Build build) {
  return platform::is_file(ui_bundle_dir(data_dir, build) / "index.html");
}

BundleState read_ui_state(const Path& data_dir) {
  const auto stored = try_parse_json(platform::read_file(state_file(data_dir)).value_or(""));
  if (!stored || text_at(*stored, "shell") != manifest::version) return {};
  try {
    return {
        .committed = read_member<std::optional<Build>>(*stored, "committed"),
        .booting = read_member<std::optional<Build>>(*stored, "booting"),
        .staged = read_member<std::optional<Build>>(*stored, "staged"),
        .failed = read_member<std::vector<Build>>(*stored, "failed"),
        .max_seen = read_member<Build>(*stored, "max_seen"),
    };
  } catch (const Error&) {
    return {};
  }
}

void write_ui_state(const Path& data_dir, const BundleState& state) {
  const OrderedJson stored = {
      {"shell", manifest::version}, {"committed", state.committed}, {"booting", state.booting},
      {"staged", state.staged},     {"failed", state.failed},       {"max_seen", state.max_seen},
  };
  platform::create_folders(ui_folder(data_dir));
  platform::replace_file(state_file(data_dir), stored.dump(2));
}

void prune_ui_bundles(const Path& data_dir, const BundleState& state, const std::optional<Path>& served_folder) {
  static const Pattern bundle_name(R"(^\+?(\d+)((?:\.tmp)*)$)");
  for (const Path& entry : platform::list_folder(ui_folder(data_dir))) {
    const std::string name = entry.filename();
    const auto match = bundle_name.find(name);
    const auto build = match ? parse_number<Build>((*match)[1]) : std::nullopt;
    if (!build || entry == served_folder) continue;
    const bool in_use = build == state.committed || build == state.booting || build == state.staged;
    if (!in_use || !(*match)[2].empty()) platform::remove_quietly(entry);
  }
}

}  // namespace vorlane::delivery
