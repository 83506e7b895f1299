#include "speech/worker/whisper_model.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/text.h"
#include "platform/processor.h"

namespace vorlane::speech {
namespace {

constexpr const char* unusable_model_text = "无法加载识别模型，请删除后重新下载";

/// Beyond this, more threads only wait for the memory and for each other.
constexpr int most_threads = 8;

struct Listener {
  /// The library counts hundredths of a second, and can run past the end of its input.
  double time_at(int64_t ticks) const {
    return std::min(chunk.start() + static_cast<double>(ticks) / 100, chunk.end());
  }

  Chunk chunk;
  const WhisperModel::Run& run;
};

void report_segments(whisper_context*, whisper_state* state, int count, void* data) {
  const auto& listener = *static_cast<Listener*>(data);
  const int total = whisper_full_n_segments_from_state(state);
  for (int index = total - count; index < total; ++index) {
    listener.run.on_segment({
        .start = listener.time_at(whisper_full_get_segment_t0_from_state(state, index)),
        .end = listener.time_at(whisper_full_get_segment_t1_from_state(state, index)),
        .text = std::string(trim(whisper_full_get_segment_text_from_state(state, index))),
    });
  }
}

void report_progress(whisper_context*, whisper_state*, int percent, void* data) {
  const auto& [chunk, run] = *static_cast<Listener*>(data);
  run.on_position(std::lerp(chunk.start(), chunk.end(), std::clamp(percent, 0, 100) / 100.0));
}

std::vector<float> levels_of(const std::vector<Sample>& samples) {
  std::vector<float> levels(samples.size());
  std::ranges::transform(samples, levels.begin(), [](Sample sample) { return static_cast<float>(sample) / 32768.0F; });
  return levels;
}

}  // namespace

WhisperModel::WhisperModel(const Path& file) {
#if VORLANE_AVX2
  if (!__builtin_cpu_supports("avx2")) throw Error("这台电脑的处理器不支持 AVX2，请改用云端识别");
#endif
  whisper_context_params options = whisper_context_default_params();
  options.use_gpu = false;
  context_.reset(whisper_init_from_file_with_params(file.c_str(), options));
  if (!context_) throw Error(unusable_model_text);
}

std::string WhisperModel::recognise(const WavReader& audio, Chunk chunk, const Run& run) {
  if (run.language != "auto" && whisper_lang_id(run.language.c_str()) < 0) {
    throw Error("不支持这种语言：{}", run.language);
  }
  // A model for English alone has no tokens with which to tell a language.
  const bool knows_languages = whisper_is_multilingual(context_.get()) != 0;

  Listener listener{chunk, run};
  whisper_full_params options = whisper_full_default_params(WHISPER_SAMPLING_GREEDY);
  options.n_threads = std::min(platform::count_cores(), most_threads);
  options.language = knows_languages ? run.language.c_str() : "en";
  options.initial_prompt = run.prompt.empty() ? nullptr : run.prompt.c_str();
  options.carry_initial_prompt = true;
  options.suppress_nst = true;
  options.print_progress = false;
  options.new_segment_callback = report_segments;
  options.new_segment_callback_user_data = &listener;
  options.progress_callback = report_progress;
  options.progress_callback_user_data = &listener;

  const std::vector<float> levels = levels_of(audio.samples(chunk));
  int status = 0;
  try {
    status = whisper_full(context_.get(), options, levels.data(), static_cast<int>(levels.size()));
  } catch (const std::out_of_range&) {
    // The library loads a file cut short within its vocabulary, and then looks up tokens that it lacks.
    throw Error(unusable_model_text);
  }
  if (status != 0) throw Error("识别失败（{}）", status);
  return whisper_lang_str(whisper_full_lang_id(context_.get()));
}

}  // namespace vorlane::speech
