#pragma once

#include <string>

#include "base/cancel_flag.h"

namespace vorlane::assistant {

/// How long to wait for an agent: until the work is cancelled or its time, which starts now, is up.
class Patience {
 public:
  Patience(CancelFlag cancel, Duration time_limit, std::string overdue_text)
      : cancel_(std::move(cancel)), expired_(CancelFlag::after(time_limit)), overdue_text_(std::move(overdue_text)) {}

  void throw_if_spent() const {
    cancel_.throw_if_set();
    if (expired_.is_set()) throw Error(overdue_text_);
  }

 private:
  CancelFlag cancel_;
  CancelFlag expired_;
  std::string overdue_text_;
};

}  // namespace vorlane::assistant
