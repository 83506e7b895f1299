#pragma once

#include <array>
#include <string>
#include <vector>

namespace vorlane::shell {

/// The window's own texts, in the order of the list that the page translates for it.
enum class WindowText {
  settings,
  file,
  close_window,
  quit,
  edit,
  cut,
  copy,
  paste,
  select_all,
  window,
  minimize,
  maximize,
  help,
  about,
  page_keeps_failing,
  page_crashed,
  page_out_of_memory,
  page_ended,
  nothing_lost,
};

/// Simplified Chinese until the page hands over the texts of its interface language.
class WindowTexts {
 public:
  WindowTexts();

  const std::string& operator[](WindowText text) const { return texts_.at(static_cast<size_t>(text)); }
  /// Texts missing from the end of the list keep their former wording, and extra ones are ignored.
  void replace(const std::vector<std::string>& translations);

 private:
  std::array<std::string, static_cast<size_t>(WindowText::nothing_lost) + 1> texts_;
};

}  // namespace vorlane::shell
