import { expect, test } from "vitest";
import { installFakeTranscripts } from "../testing/fakeTranscripts";
import { anEpisode, aTranscript } from "../testing/records";
import { discoverTranscript } from "./discovery";
import { entryOf, transcriptStore } from "./transcriptStore";

const { shell, blobs } = installFakeTranscripts();

function offer(sources: Record<string, string | undefined>) {
  for (const [command, source] of Object.entries(sources))
    shell.answer(command, () => (source === "fails" ? Promise.reject("超时") : source && aTranscript(1, { source })));
}

test.each([
  { stored: "whisper", published: "rss", shown: "whisper", state: "found" },
  { published: "rss", shared: "shared", shown: "rss", state: "found" },
  { shared: "shared", shown: "shared", state: "found" },
  { published: "fails", shared: "shared", shown: "shared", state: "found" },
  { shared: "fails", state: "none" },
  { published: "fails", state: "error", error: "超时" },
])(
  "stored $stored, published $published and shared $shared show $shown",
  async ({ stored, published, shared, shown, state, error }) => {
    offer({ load_transcript: stored, fetch_official_transcript: published, shared_transcript: shared });
    await discoverTranscript(anEpisode({ transcriptUrl: "https://a.example/t" }));
    expect(entryOf("transcripts", "episode")?.source).toBe(shown);
    expect(entryOf("officialChecked", "episode")).toBe(state);
    expect(entryOf("officialError", "episode")).toBe(error);
  },
);

test("English captions of a video with a Chinese title get one second look", async () => {
  offer({ load_transcript: "youtube", fetch_official_transcript: "youtube" });
  for (const title of ["日本語のタイトル", "中文访谈", "中文访谈"]) {
    transcriptStore.setState(transcriptStore.getInitialState());
    await discoverTranscript(anEpisode({ title, videoId: "video" }));
    expect(blobs.has("track-picked")).toBe(title === "中文访谈");
  }
  expect(shell.callsOf("fetch_official_transcript")).toHaveLength(1);
});
