#pragma once

#include <optional>
#include <string>

#include "core/app_state.h"

namespace vorlane::delivery {

/// The way to what the maker publishes, and the key that vouches for it.
class Publisher {
 public:
  Publisher(AppState& app, std::string public_key) : app_(app), public_key_(std::move(public_key)) {}

  /// Throws in a build that has none.
  const std::string& public_key() const;

  /// One attempt, which fails on a status of 400 or above. What it brings is not yet verified.
  net::Response get(const std::string& address, std::optional<Duration> time_limit = {}) const;

  /// A document's exact bytes, once the signature published beside it has verified them.
  std::string fetch_signed(const std::string& address) const;

 private:
  AppState& app_;
  std::string public_key_;
};

}  // namespace vorlane::delivery
