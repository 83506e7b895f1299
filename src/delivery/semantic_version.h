#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorlane::delivery {

/// A version such as "1.2.0-beta.3+build5", ordered by precedence.
class SemanticVersion {
 public:
  /// Throws for any other form of text.
  explicit SemanticVersion(std::string_view text);

  std::strong_ordering operator<=>(const SemanticVersion&) const = default;

 private:
  // In the order of their weight.
  std::array<uint64_t, 3> numbers_{};
  bool is_final_ = true;
  /// A number ranks below any word.
  std::vector<std::variant<uint64_t, std::string>> prerelease_;
};

}  // namespace vorlane::delivery
