#include "base/json_reader.h"

namespace vorlane {

void throw_wrong_type(const Json& found, std::string_view expected) {
  const std::string_view type = found.is_number_float() ? "floating-point number" : found.type_name();
  throw Error("invalid type: {}, expected {}", type, expected);
}

}  // namespace vorlane
