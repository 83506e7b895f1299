import { expect } from "vitest";
import { cueSeconds, type EpisodePlan, servePodcast } from "./services/podcast";
import { serveEmbeddedPlayer, serveVideo } from "./services/youtube";
import type { AppWindow } from "./support/appWindow";
import { type Fixtures, test } from "./support/fixtures";
import { prepareLibrary } from "./support/library";
import { waitFor } from "./support/wait";

/** Waits until the element plays beyond the position, and answers its state. */
const playing = (app: AppWindow, selector: string, beyond: number) =>
  app.until(
    (element, position) => {
      const media = document.querySelector<HTMLMediaElement>(element);
      if (!media || media.paused || media.currentTime <= position) return undefined;
      const { currentTime, playbackRate, volume, currentSrc } = media;
      return { currentTime, playbackRate, volume, currentSrc };
    },
    selector,
    beyond,
  );

/** Moves to the middle of the element and lets it play on a little, so that a skip of 30 seconds passes its end. */
async function pastTheMiddle(app: AppWindow, selector: string) {
  const duration = await app.until((element) => {
    const length = document.querySelector<HTMLMediaElement>(element)?.duration ?? Number.NaN;
    return Number.isFinite(length) && length > 0 ? length : undefined;
  }, selector);
  await app.click(".seek-bar");
  await playing(app, selector, duration / 2 + 1);
  return duration;
}

/** Opens the window on a channel whose videos are those of `serveVideo`, played by the stand-in embedded player. */
async function openChannel(
  { home, outside, openWindow }: Pick<Fixtures, "home" | "outside" | "openWindow">,
  episodes: EpisodePlan[],
  player: Parameters<typeof serveEmbeddedPlayer>[2],
) {
  serveVideo(home, outside);
  await prepareLibrary(home, outside, [servePodcast(outside, { title: "Television", episodes })]);
  const app = await openWindow();
  await serveEmbeddedPlayer(app, outside, player);
  return app;
}

const progressOf = async (app: AppWindow, title: string) =>
  (await app.invoke<{ title: string; progress: number }[]>("list_episodes")).find((each) => each.title === title)
    ?.progress;

/** The route and the bytes under which the stand-in serves an episode's audio. */
async function audioOf(app: AppWindow, title: string) {
  const episodes = await app.invoke<{ title: string; audioUrl: string }[]>("list_episodes");
  const address = episodes.find((each) => each.title === title)?.audioUrl ?? "";
  return { route: new URL(address).pathname, bytes: Buffer.from(await (await fetch(address)).arrayBuffer()) };
}

/** Waits until the audio stands paused at its end, and answers its duration. */
const atTheEnd = (app: AppWindow) =>
  app.until(() => {
    const audio = document.querySelector("audio");
    return audio?.paused && audio.currentTime === audio.duration ? audio.duration : undefined;
  });

/** Gives the keys to the page rather than to the seek bar, which keeps the focus after a click. */
async function pressKey(app: AppWindow, key: string) {
  await app.click(".ep-header h1");
  app.press(key);
}

test("an episode is played, kept for offline, and resumed after a restart without its source", async ({
  home,
  outside,
  openWindow,
}) => {
  const feed = servePodcast(outside, { title: "Radio", episodes: [{ title: "Long", seconds: 600 }] });
  await prepareLibrary(home, outside, [feed]);
  const app = await openWindow();
  await app.click(".episode-card-body", "Long");
  await app.click(".ep-play");
  await playing(app, "audio", 0.2);

  // A click lands in the middle of a slider.
  await app.click(".seek-bar");
  await playing(app, "audio", 290);
  await app.click(".rate-button");
  await app.click(".volume-control .slider");
  await app.click(".favorite-button");
  await app.click(".download-button");
  await app.find(".download-button.saved");
  await app.click(".sidebar-item", "已下载");
  await app.find(".page-heading", "1 集 · 占用");
  await app.find(".mini-player", "Long");

  // Too little for the saving that goes on during playback: only closing can keep it.
  const before = await playing(app, "audio", (await playing(app, "audio", 0)).currentTime + 2);
  expect(before.playbackRate).toBeCloseTo(1.15);
  expect(before.volume).toBeCloseTo(0.5 ** 3, 1);
  await app.close();

  outside.on(new URL(before.currentSrc).pathname, (_, response) => response.writeHead(410).end());
  const again = await openWindow();
  const [stored] = await again.invoke<{ progress: number }[]>("recent_episodes");
  expect(stored?.progress).toBeGreaterThan(before.currentTime - 1);
  expect(await again.invoke("listening_stats", { since: "2000-01-01" })).not.toEqual([]);

  await again.find(".section-heading", "全部 · 收藏 1");
  await again.click(".continue-card", "Long");
  const after = await playing(again, "audio", 0);
  expect(after.currentTime).toBeGreaterThan(before.currentTime - 1);
  expect(after.volume).toBe(before.volume);
  await playing(again, "audio", after.currentTime + 0.5);
  await again.find(".rate-button", "1.15×");

  await again.click(".sidebar-item", "已下载");
  await again.click(".page-heading button", "全部删除");
  await again.click("dialog button", "全部删除");
  await again.find(".empty-state", "还没有下载");
  expect(await again.invoke("list_downloads")).toEqual([]);
});

test("playing a whole show goes from one episode on to the next", async ({ home, outside, openWindow }) => {
  const feed = servePodcast(outside, { title: "Radio", episodes: [{ title: "Short", seconds: 2 }, { title: "Next" }] });
  await prepareLibrary(home, outside, [feed]);
  const app = await openWindow();
  await app.click(".sidebar-show");
  await app.click(".show-header button", "播放全部");
  await app.find(".ep-header h1", "Next");
  await playing(app, "audio", 0.2);

  await app.click(".sidebar-show");
  await app.find(".episode-row:first-of-type", "已听完");
  await app.find(".episode-row[aria-current=true]", "Next");
});

test("a skip past the end ends the episode as playing to its end would, and never starts it over", async ({
  home,
  outside,
  openWindow,
}) => {
  const feed = servePodcast(outside, {
    title: "Radio",
    episodes: [
      { title: "Opening", seconds: 60 },
      { title: "Closing", seconds: 60 },
    ],
  });
  await prepareLibrary(home, outside, [feed]);
  const app = await openWindow();
  await app.click(".sidebar-show");
  await app.click(".show-header button", "播放全部");
  const opening = await pastTheMiddle(app, "audio");
  await app.click(".skip-button[aria-label^=前进]");
  await app.find(".ep-header h1", "Closing");
  await playing(app, "audio", 0.2);
  await expect.poll(() => progressOf(app, "Opening")).toBeCloseTo(opening, 1);

  // The last of the queue stays at its end. The seek bar, which keeps the focus, would take the key for itself.
  const closing = await pastTheMiddle(app, "audio");
  await app.click(".ep-header h1");
  app.press("Right");
  await app.until(() => {
    const audio = document.querySelector("audio");
    return audio?.paused && audio.currentTime === audio.duration;
  });
  await expect.poll(() => progressOf(app, "Closing")).toBeCloseTo(closing, 1);
  await app.find(".ep-header h1", "Closing");
  await app.find(".controls-position", "1:00");
});

// Few enough to be drawn at once, and far enough from 0 that starting over can't pass for playing on.
const lastLine = 17;
const line = (number: number) => `Line number ${number}.`;
const lines = Array.from({ length: lastLine + 1 }, (_, number) => line(number));

test.for([
  ["played to its end", async () => {}],
  [
    "skipped past it",
    async (app: AppWindow) => {
      await playing(app, "audio", lastLine * cueSeconds + 0.2);
      await pressKey(app, "Right");
    },
  ],
] as const)(
  "an episode %s goes back with a key and with a subtitle line, and plays on from there",
  async ([, endFromItsLastLine], { home, outside, openWindow }) => {
    const feed = servePodcast(outside, {
      title: "Radio",
      episodes: [{ title: "Long", seconds: 90, transcript: lines }],
    });
    await prepareLibrary(home, outside, [feed], { subtitleMode: "original" });
    const app = await openWindow();
    await app.click(".episode-card-body", "Long");
    await app.find(".line", line(0));
    await app.click(".ep-play");
    await playing(app, "audio", 0.2);

    const waysBack = [
      { goBack: () => pressKey(app, "Left"), place: (duration: number) => duration - 15 },
      { goBack: () => app.click(".line", line(12)), place: () => 12 * cueSeconds },
    ];
    for (const { goBack, place } of waysBack) {
      await app.click(".line", line(lastLine));
      await endFromItsLastLine(app);
      const from = place(await atTheEnd(app));
      await goBack();
      // Started over from 0, it would take longer to get there than the wait lasts.
      await playing(app, "audio", from + 0.5);
      await expect.poll(() => progressOf(app, "Long")).toSatisfy((stored) => Math.abs((stored ?? 0) - from) < 5);
    }
  },
);

test("playback goes on past a connection that closed cleanly short of its length", async ({
  home,
  outside,
  openWindow,
}) => {
  const seconds = 120;
  const feed = servePodcast(outside, { title: "Radio", episodes: [{ title: "Cut", seconds }] });
  await prepareLibrary(home, outside, [feed]);
  const app = await openWindow();
  const { route, bytes } = await audioOf(app, "Cut");
  // WebKit asks once for the rest of a cut answer, but not for that of a second.
  outside.serve(route, bytes, "audio/mpeg", { cuts: 2 });
  await app.click(".episode-card-body", "Cut");
  await app.click(".ep-play");
  await playing(app, "audio", 0.2);

  // Playback stands a little before the end of what WebKit got, short of the second cut.
  const secondCut = (2 * seconds) / 10;
  const withinAMinute = { timeout: 60_000 };
  await waitFor(
    "the loading sign once playback has begun",
    () =>
      app.run(
        () =>
          (document.querySelector("audio")?.currentTime ?? 0) > 5 &&
          document.querySelector(".play-button[aria-busy=true]"),
      ),
    withinAMinute,
  );
  await waitFor(
    "playback past the cut",
    () =>
      app.run((beyond) => {
        const audio = document.querySelector("audio");
        return audio && !audio.paused && audio.currentTime > beyond;
      }, secondCut + 2),
    withinAMinute,
  );
});

test("after a failed load every press of play tries again, and once the audio is back one press plays", async ({
  home,
  outside,
  openWindow,
}) => {
  const feed = servePodcast(outside, { title: "Radio", episodes: [{ title: "Gone" }] });
  await prepareLibrary(home, outside, [feed]);
  const app = await openWindow();
  const { route, bytes } = await audioOf(app, "Gone");
  let requests = 0;
  outside.on(route, (_, response) => {
    requests++;
    response.writeHead(503).end();
  });
  await app.click(".episode-card-body", "Gone");
  await app.click(".ep-play");
  for (let press = 1; press <= 3; press++) {
    if (press > 1) await app.click(".play-button");
    await waitFor("a request for the audio", () => requests >= press);
    await app.find(".toast", "音频加载失败，可能是网络问题或地址已失效");
    await app.find(".play-button[aria-busy=false]");
    // So that the next failure is seen to be told anew.
    await app.until(() => !document.querySelector(".toast"));
  }

  outside.serve(route, bytes, "audio/mpeg");
  await app.click(".play-button");
  await playing(app, "audio", 0.2);
});

test("a streamed video skipped past its end ends too, and the queue goes on", async ({ home, outside, openWindow }) => {
  const app = await openChannel(
    { home, outside, openWindow },
    [
      { title: "Refused", videoId: "refused0000", seconds: 60 },
      { title: "After", seconds: 20 },
    ],
    { refused: ["refused0000"] },
  );
  await app.click(".sidebar-show");
  await app.click(".show-header button", "播放全部");
  const length = await pastTheMiddle(app, ".docked video.video-picture");
  await app.click(".skip-button[aria-label^=前进]");
  await app.find(".ep-header h1", "After");
  await playing(app, "audio", 0.2);
  await expect.poll(() => progressOf(app, "Refused")).toBeCloseTo(length, 1);
});

test("a video plays embedded, floats, fills the screen, and falls back to the direct player", async ({
  home,
  outside,
  openWindow,
}) => {
  const app = await openChannel(
    { home, outside, openWindow },
    [
      { title: "Allowed", videoId: "allowed0000", seconds: 60 },
      { title: "Refused", videoId: "refused0000", seconds: 60 },
    ],
    { refused: ["refused0000"] },
  );

  await app.click(".episode-card-body", "Allowed");
  await app.click(".ep-play");
  await playing(app, ".docked video.embedded", 0.2);
  // The dock is placed again when the layout moves its slot, not on every frame.
  let slot = "";
  for (const toggle of ["收起字幕栏", "显示字幕栏", "收起为图标", "展开侧栏"]) {
    await app.click(`[aria-label^=${toggle}]`);
    slot = await app.until((before) => {
      const box = (selector: string) => JSON.stringify(document.querySelector(selector)?.getBoundingClientRect());
      const moved = box(".video-slot");
      return moved !== before && moved === box(".video-dock") ? moved : undefined;
    }, slot);
  }
  await app.click("[aria-label=全屏看视频]");
  await app.until(() => document.querySelector(".video-dock")?.clientHeight === screen.height);
  app.press("Escape");
  await app.until(() => innerHeight < screen.height && !document.querySelector(".theater"));

  await app.click(".sidebar-item", "首页");
  const floating = await playing(app, ".floating video.embedded", 0);
  await playing(app, ".floating video.embedded", floating.currentTime + 0.5);

  await app.click(".episode-card-body", "Refused");
  await app.click(".video-shield");
  await playing(app, ".docked video.video-picture", 0.2);
  await app.click(".seek-bar");
  await playing(app, ".docked video.video-picture", 29);

  // A switch while the video still loads would start the audio by itself.
  await app.find(".play-button[aria-busy=false]");
  await app.click(".ep-medium label", "仅音频");
  await app.click(".audio-cover");
  expect((await playing(app, "audio", 0)).currentTime).toBeGreaterThan(28);
});

test("a video whose embedded player never gets ready plays in the direct player", async ({
  home,
  outside,
  openWindow,
}) => {
  const app = await openChannel(
    { home, outside, openWindow },
    [{ title: "Silent", videoId: "silent00000", seconds: 60 }],
    {
      silent: ["silent00000"],
    },
  );
  await app.click(".episode-card-body", "Silent");
  await app.click(".ep-play");
  await playing(app, ".docked video.video-picture", 0.2);
});
