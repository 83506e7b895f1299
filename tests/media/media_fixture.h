#pragma once

#include "base/text.h"
#include "support/app_fixture.h"

namespace vorlane::test {

inline constexpr const char* video_id = "-abcdefghij";

/// Script for a tool that YouTube turns away unless it brings a login.
inline constexpr const char* needs_login = R"(case "$*" in *--cookies-from-browser*) ;; *)
  echo "ERROR: [youtube] id: Sign in to confirm you’re not a bot." >&2; exit 1 ;; esac
)";

class MediaTest : public AppTest {
 protected:
  void add_episode(const std::string& id, std::optional<std::string> audio_url, std::optional<std::string> video = {}) {
    state()
        .db.lock()
        ->prepare(
            "INSERT OR REPLACE INTO episodes(id,show_id,guid,title,audio_url,video_id) VALUES(?,'single','','',?,?)")
        .run(id, audio_url, video);
  }

  Path tool_path() const { return data_dir() / "bin/yt-dlp"; }

  /// A script in the download tool's place, whose arguments `tool_runs` then tells.
  void plant_tool(const std::string& script) {
    home.write_script(tool_path(), "echo \"$*\" >> \"$HOME/runs\"\n" + script);
  }

  /// The system's real yt-dlp, sent to this address in place of the one that it is given.
  void plant_real_tool(const std::string& address) {
    plant_tool(fmt::format(R"(for word; do shift; case $word in https://www.youtube.com/*) word='{}' ;; esac
set -- "$@" "$word"; done
exec /usr/bin/yt-dlp "$@")",
                           address));
  }

  std::vector<std::string> tool_runs() const {
    const std::string log = platform::read_file(home.path() / "runs").value_or("");
    const auto lines = split_lines(log);
    return {lines.begin(), lines.end()};
  }

  void choose_browser(const char* browser) { call("set_settings", {{"settings", {{"ytCookiesBrowser", browser}}}}); }

  std::vector<std::string> work_folders() const { return names_in(data_dir() / "work"); }
};

}  // namespace vorlane::test
