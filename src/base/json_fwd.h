#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vorlane {

/// Any JSON value, and everything that is parsed. Members are written in ascending key order.
using Json = nlohmann::json;
/// A record on its way out. Members are written in the order given.
using OrderedJson = nlohmann::ordered_json;

}  // namespace vorlane
