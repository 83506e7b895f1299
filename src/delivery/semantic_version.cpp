#include "delivery/semantic_version.h"

#include "base/error.h"
#include "base/pattern.h"
#include "base/text.h"

namespace vorlane::delivery {

SemanticVersion::SemanticVersion(std::string_view text) {
  static const Pattern form(R"(^(\d{1,19})\.(\d{1,19})\.(\d{1,19})(?:-([0-9A-Za-z.-]+))?(?:\+[0-9A-Za-z.-]+)?$)");
  const auto match = form.find(text);
  if (!match) throw Error("invalid version `{}`", text);
  for (size_t index = 0; index < numbers_.size(); ++index) {
    numbers_[index] = parse_number<uint64_t>((*match)[index + 1]).value();
  }

  const std::string_view prerelease = (*match)[4];
  is_final_ = prerelease.empty();
  if (is_final_) return;
  for (const std::string_view identifier : split(prerelease, '.')) {
    if (const auto number = parse_number<uint64_t>(identifier)) {
      prerelease_.emplace_back(*number);
    } else {
      prerelease_.emplace_back(std::string(identifier));
    }
  }
}

}  // namespace vorlane::delivery
