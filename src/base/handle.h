#pragma once

#include <memory>

namespace vorlane {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library: `Handle<CURL, curl_easy_cleanup>`.
template <class Object, auto release>
using Handle = std::unique_ptr<Object, Releaser<release>>;

}  // namespace vorlane
