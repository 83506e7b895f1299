#pragma once

#include "app/command_table.h"

namespace vorlane::app {

struct Services;

void add_commands(CommandTable& table, Services& services);

}  // namespace vorlane::app
