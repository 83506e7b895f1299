#include "speech/models/scan.h"

#include <algorithm>

#include "base/json.h"
#include "base/pattern.h"
#include "base/text.h"
#include "base/utf8.h"
#include "platform/folders.h"

namespace vorlane::speech {
namespace {

// Together these also end a walk that links lead round in circles.
constexpr int deepest_level = 6;
constexpr int most_entries = 50'000;

struct ModelFolder {
  const char* app;
  Path path;
};

std::vector<ModelFolder> model_folders(const platform::Environment& environment) {
  const auto home = platform::home_folder(environment);
  if (!home) return {};
  const Path cache = platform::user_cache_folder(environment);
  const Path data = platform::user_data_folder(environment);
  const Path hugging_face = environment.get("HF_HOME").value_or(cache / "huggingface");
  return {
      {"Hugging Face 缓存", environment.get("HF_HUB_CACHE").value_or(hugging_face / "hub")},
      {"LM Studio", *home / ".lmstudio/models"},
      {"Buzz", cache / "Buzz/models"},
      {"Vibe", data / "github.com.thewh1teagle.vibe"},
      {"Handy", data / "com.pais.handy/models"},
      {"Handy", *home / ".config/com.pais.handy/models"},
  };
}

/// llama.cpp keeps the half of the model that hears in a file of its own.
bool holds_projector(const Path& folder) {
  return std::ranges::any_of(platform::list_folder(folder), [](const Path& file) {
    return contains(to_ascii_lower(file.filename().native()), "mmproj");
  });
}

/// For a file of Qwen3-ASR. `name` is its path from the program's folder on, in lower case.
std::optional<std::string> unusable_format(const Path& file, std::string_view name) {
  if (name.ends_with(".safetensors")) return contains(name, "mlx") ? "MLX" : "safetensors";
  if (name.ends_with(".onnx")) return "ONNX";
  if (name.ends_with(".gguf") && holds_projector(file.parent_path())) return "GGUF（llama.cpp 分体）";
  return std::nullopt;
}

class FolderScan {
 public:
  FolderScan(const ModelFolder& folder, ModelScan& found) : root_(folder), found_(found) {}

  void walk(const Path& folder, int level) {
    for (const Path& entry : platform::list_folder(folder)) {
      if (++entries_ > most_entries) return;
      if (!platform::is_folder(entry)) {
        examine(entry);
      } else if (level < deepest_level) {
        walk(entry, level + 1);
      }
    }
  }

 private:
  void examine(const Path& file) {
    static const Pattern qwen3_asr("qwen3[-_. ]?asr");
    const std::string name = to_ascii_lower(file.native().substr(root_.path.native().size()));
    if (!qwen3_asr.found_in(name)) {
      if (name.ends_with(".bin")) add_if_usable(file, ModelFamily::whisper);
    } else if (const auto format = unusable_format(file, name)) {
      const ModelElsewhere model{root_.app, *format};
      if (std::ranges::count(found_.elsewhere, model) == 0) found_.elsewhere.push_back(model);
    } else if (name.ends_with(".gguf")) {
      add_if_usable(file, ModelFamily::qwen3);
    }
  }

  void add_if_usable(const Path& file, ModelFamily family) {
    const auto is_same_file = [&](const FoundModel& known) {
      std::error_code unknown;
      return std::filesystem::equivalent(known.file, file, unknown);
    };
    // The path becomes the model's id, which has to survive the way to the page and back.
    if (!is_valid_utf8(file.native()) || std::ranges::any_of(found_.usable, is_same_file)) return;
    const auto opened = platform::open_file(file);
    if (opened && family_by_start(opened->descriptor.read_at(0, 8)) == family) {
      found_.usable.push_back({file, family, opened->size, root_.app});
    }
  }

  const ModelFolder& root_;
  ModelScan& found_;
  int entries_ = 0;
};

}  // namespace

void to_json(OrderedJson& json, const ModelElsewhere& model) {
  json = {{"app", model.app}, {"format", model.format}};
}

ModelScan scan_for_models(const platform::Environment& environment) {
  ModelScan found;
  for (const ModelFolder& folder : model_folders(environment)) {
    if (folder.path.is_absolute()) FolderScan(folder, found).walk(folder.path, 1);
  }
  return found;
}

}  // namespace vorlane::speech
