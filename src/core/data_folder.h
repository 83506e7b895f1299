#pragma once

#include "manifest/configuration.h"
#include "platform/folders.h"

namespace vorlane {

/// Where all that the application keeps lives.
inline Path data_folder(const platform::Environment& environment) {
  return platform::user_data_folder(environment) / manifest::identifier;
}

}  // namespace vorlane
