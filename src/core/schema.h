#pragma once

#include "core/database.h"

namespace vorlane {

inline Path database_file(const Path& data_dir) {
  return data_dir / "vorlane.db";
}

/// Opens the data folder's database, and creates or migrates whatever it lacks.
Database open_database(const Path& data_dir);

}  // namespace vorlane
