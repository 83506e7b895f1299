#include "speech/transcriber.h"

#include "speech/job.h"
#include "speech/language.h"
#include "transcripts/sharing/lookups.h"

namespace vorlane::speech {

Transcript Transcriber::transcribe(const std::string& episode_id, const std::string& model, const std::string& language,
                                   const std::optional<CloudAsr>& cloud) {
  const Episode episode = require_episode(*app_.db.lock(), episode_id);
  AsrEvents events(app_.desktop, episode_id);

  // The lookup can take seconds, during which the page already offers to cancel.
  auto entry = app_.jobs.register_unless_running(episode_id);
  const CancelFlag cancel = entry ? entry->cancel_flag() : app_.tasks.stopping();
  if (auto shared = transcripts::fetch_shared_transcript(app_, episode, cancel)) {
    entry.reset();
    events.done();
    return *std::move(shared);
  }

  const TranscriptionJob job{
      .app = app_,
      .download_tool = download_tool_,
      .launch = launch_,
      .episode = episode,
      .model = models_.require(model),
      .language = language.empty() ? any_language : language,
      .cloud = cloud,
      .cancel = cancel,
      .events = events,
  };
  if (!cloud && !job.model.file) throw Error("请先下载识别模型");
  if (!entry) throw Error("这一集正在转写");

  // The page may start again as soon as it hears of the end, so the entry goes first.
  Transcript transcript;
  try {
    transcript = run_transcription_job(job);
  } catch (const std::exception& failure) {
    entry.reset();
    events.error(failure.what());
    throw;
  }
  entry.reset();
  events.done();
  transcripts::share_after_transcription(app_, episode, transcript, job.meta());
  return transcript;
}

}  // namespace vorlane::speech
