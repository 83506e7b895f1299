#pragma once

#include <string>
#include <vector>

#include "assistant/assistant.h"
#include "assistant/provider.h"

namespace vorlane::assistant {

/// The ids of the models that an API offers, sorted and each once.
std::vector<std::string> list_models(Assistant& assistant, const Provider& provider);

}  // namespace vorlane::assistant
