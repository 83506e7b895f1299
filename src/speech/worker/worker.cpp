#include "speech/worker/worker.h"

#include <cstdio>

#include "base/json.h"
#include "speech/audio/chunks.h"
#include "speech/worker/whisper_model.h"

namespace vorlane::speech {
namespace {

/// whisper.cpp holds its input several times over, which for a whole episode would come to gigabytes.
constexpr auto longest_chunk = 10min;

void print_line(const OrderedJson& message) {
  std::puts(json_text(message).c_str());
  std::fflush(stdout);
}

void print_segment(const Segment& segment) {
  print_line({{"type", "segment"}, {"start", segment.start}, {"end", segment.end}, {"text", segment.text}});
}

void print_progress(double share) {
  print_line({{"type", "progress"}, {"progress", share}});
}

void recognise(const Path& audio_file, const Path& model_file, std::string language, const std::string& prompt) {
  const WavReader audio(audio_file);
  WhisperModel model(model_file);
  const double duration = seconds_of(audio.sample_count());

  for (const Chunk chunk : cut_into_chunks(audio, longest_chunk)) {
    // The language that the first chunk reveals holds for the rest.
    language = model.recognise(audio, chunk,
                               {
                                   .language = language,
                                   .prompt = prompt,
                                   .on_segment = print_segment,
                                   .on_position = [&](double seconds) { print_progress(seconds / duration); },
                               });
    if (chunk.first == 0) print_line({{"type", "language"}, {"language", language}});
  }
  print_progress(1);
}

}  // namespace

int asr_worker_main(std::span<const std::string> words) {
  try {
    if (words.size() != 4) throw Error("参数错误");
    recognise(words[0], words[1], words[2], words[3]);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    print_line({{"type", "error"}, {"message", failure.what()}});
    return EXIT_FAILURE;
  }
}

void become_worker_if_asked(const platform::Launch& launch) {
  const std::span words(launch.arguments);
  if (!words.empty() && words.front() == worker_switch) platform::exit_now(asr_worker_main(words.subspan(1)));
}

}  // namespace vorlane::speech
