#pragma once

#include "library/show.h"
#include "library/web.h"

// Xiaoyuzhou has no feeds; its pages carry their data as JSON.
namespace vorlane::library {

bool is_xiaoyuzhou_podcast(std::string_view address);
bool is_xiaoyuzhou_episode(std::string_view address);

Feed fetch_xiaoyuzhou_podcast(const Web& web, const std::string& address);
/// As an episode that was opened on its own.
Episode fetch_xiaoyuzhou_episode(const Web& web, const std::string& address);

Feed read_xiaoyuzhou_podcast(std::string_view html);
Episode read_xiaoyuzhou_episode(std::string_view html);

}  // namespace vorlane::library
