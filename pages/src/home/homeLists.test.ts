import { expect, test } from "vitest";
import type { Episode } from "../bridge/records";
import { checkSharedTranscripts, hasSubtitles } from "../shows/sharedMarks";
import { installFakeShell } from "../testing/fakeShell";
import { anEpisode } from "../testing/records";
import { newestUnfinished, nextUp, subtitledFirst } from "./homeLists";

const shell = installFakeShell();

const at = (id: string, progress: number) => anEpisode({ id, progress, duration: 100 });
const idsOf = (episodes: Episode[]) => episodes.map(({ id }) => id);

test("next up holds what is begun, then the favourites that wait, each once", () => {
  const { toContinue, strip } = nextUp(
    [at("barely", 5), at("done", 98), at("first", 50), at("second", 6)],
    [at("second", 6), at("done", 98), at("waiting", 0), at("first", 50)],
  );
  expect(toContinue?.id).toBe("first");
  expect(idsOf(strip)).toEqual(["second", "waiting"]);
});

test("subtitles move an episode up, but only among the newest eighteen unfinished", () => {
  const latest = Array.from({ length: 20 }, (_, index) =>
    anEpisode({ id: `${index + 1}`, hasTranscript: index === 9 || index === 18 }),
  );
  const ordered = subtitledFirst(newestUnfinished([at("done", 98), ...latest]), new Set(["12"]));
  expect(idsOf(ordered).slice(0, 4)).toEqual(["10", "12", "1", "2"]);
});

test("the sharing service is asked once about each episode that lacks subtitles", async () => {
  shell.answer("shared_exists", () => ["shared"]);
  const episodes = [at("shared", 0), at("none", 0), anEpisode({ videoId: "v" })];
  await checkSharedTranscripts(episodes);
  await checkSharedTranscripts(episodes);
  expect(shell.callsOf("shared_exists")).toEqual([{ episodeIds: ["shared", "none"] }]);
  expect(episodes.map((episode) => hasSubtitles(episode))).toEqual([true, false, true]);
});
