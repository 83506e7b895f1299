#include "speech/job.h"

#include "media/offline_copies.h"
#include "speech/audio/decoder.h"
#include "speech/cloud/cloud.h"
#include "speech/engines/qwen3.h"
#include "speech/engines/qwen3_tool.h"
#include "speech/engines/whisper.h"
#include "speech/language.h"
#include "transcripts/cleaning.h"
#include "transcripts/sentences.h"

namespace vorlane::speech {
namespace {

using Engine = std::function<void(const Recognition&)>;

/// Comes before the audio, so that a missing key or tool does not show only after a long download.
Engine prepare_engine(const TranscriptionJob& job) {
  if (job.cloud) {
    return [&job, key = cloud_key(job.app, *job.cloud)](const Recognition& task) {
      recognise_in_cloud(job.app.network, *job.cloud, key, task);
    };
  }
  if (job.model.family == ModelFamily::qwen3) {
    const Path tool = ensure_qwen3_tool(job.app, job.launch.program.parent_path() / "vcrt", job.cancel,
                                        job.events.preparing("正在准备 Qwen3-ASR 识别程序"));
    return [&job, tool](const Recognition& task) {
      recognise_with_qwen3(tool, job.app.environment, *job.model.file, task);
    };
  }
  return [&job](const Recognition& task) { recognise_with_whisper(job.launch, *job.model.file, task); };
}

WavReader prepare_audio(const TranscriptionJob& job, const media::WorkFolder& folder) {
  job.events.preparing()(0);
  const Path source =
      media::obtain_episode_audio(job.app, job.download_tool, job.episode, folder,
                                  {
                                      .cancel = job.cancel,
                                      .on_tool_progress = job.events.preparing("正在准备 YouTube 下载工具"),
                                      .on_progress = job.events.preparing(),
                                  });
  const Path wav = folder.path() / "audio16k.wav";
  decode_audio(source, wav, job.cancel, job.events.preparing("正在解码音频"));
  return WavReader(wav);
}

/// Answers the sentences as they were heard.
Transcript recognise(const TranscriptionJob& job) {
  const Engine engine = prepare_engine(job);
  const media::WorkFolder folder(job.app);
  const WavReader audio = prepare_audio(job, folder);

  Transcript heard{job.episode.id, job.cloud ? "cloud" : "whisper", job.language};
  const auto add_sentences = [&](const Segment& segment) {
    for (Segment& sentence : transcripts::split_sentences(segment.text, segment.start, segment.end)) {
      job.events.segment(sentence);
      heard.segments.push_back(std::move(sentence));
    }
  };
  const Recognition task{
      .audio = audio,
      .language = job.language,
      .context = recognition_context(job.app, job.episode),
      .cancel = job.cancel,
      .on_progress = job.events.recognising(job.cloud ? AsrEvents::Message("云端识别中") : std::nullopt),
      .on_segment = add_sentences,
      .on_language = [&](const std::string& code) { heard.language = code; },
  };
  task.on_progress(0);
  engine(task);
  return heard;
}

}  // namespace

transcripts::AsrMeta TranscriptionJob::meta() const {
  if (cloud) return {.source = "cloud", .model = cloud->model};
  return {.source = model.family == ModelFamily::qwen3 ? "qwen3" : "whisper", .model = model.id};
}

Transcript run_transcription_job(const TranscriptionJob& job) {
  Transcript transcript = recognise(job);
  auto& segments = transcript.segments;
  segments = transcripts::merge_short_segments(transcripts::drop_boilerplate_segments(std::move(segments)));
  if (segments.empty()) throw Error("没有识别出文字（可能是纯音乐或静音）");
  if (transcript.language == any_language) transcript.language = language_by_script(segments);

  job.cancel.throw_if_set();
  transcripts::save_transcript(*job.app.db.lock(), transcript, {job.meta().blob()});
  return transcript;
}

}  // namespace vorlane::speech
