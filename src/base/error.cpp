#include "base/error.h"

#include <system_error>

namespace vorlane {

SystemError::SystemError(int code) : Error("{} (os error {})", std::generic_category().message(code), code) {}

}  // namespace vorlane
