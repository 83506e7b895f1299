#include "base/line_buffer.h"

#include "base/error.h"
#include "base/utf8.h"

namespace vorlane {

void LineBuffer::append(std::string_view bytes) {
  bytes_.erase(0, line_start_);
  searched_ -= line_start_;
  line_start_ = 0;
  bytes_.append(bytes);
}

void LineBuffer::finish() {
  if (!bytes_.empty() && bytes_.back() != '\n') bytes_ += '\n';
}

std::optional<std::string> LineBuffer::next_line() {
  const size_t end = bytes_.find('\n', searched_);
  if (end == std::string::npos) {
    searched_ = bytes_.size();
    if (searched_ - line_start_ > longest_line_) throw Error("a line is longer than {} bytes", longest_line_);
    return std::nullopt;
  }
  std::string line = bytes_.substr(line_start_, end - line_start_);
  if (line.ends_with('\r')) line.pop_back();
  line_start_ = searched_ = end + 1;
  return to_valid_utf8(std::move(line));
}

std::string LineBuffer::unfinished_line() const {
  return to_valid_utf8(bytes_.substr(line_start_));
}

}  // namespace vorlane
