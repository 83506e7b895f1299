import { expect } from "vitest";
import { servePodcast } from "./services/podcast";
import { inChinese, serveTranslation } from "./services/translation";
import { test } from "./support/fixtures";
import { prepareLibrary } from "./support/library";
import { plantToneModel } from "./support/toneModel";

const podcast = { title: "电台", episodes: [{ title: "长音", seconds: 20 }] };
const recognised = "The tone is low.";

test("a model's download is cancelled, and the real worker transcribes with another once playback starts", async ({
  home,
  outside,
  openWindow,
}) => {
  plantToneModel(home);
  serveTranslation(outside);
  outside.on("/ggerganov/whisper.cpp/resolve/main/ggml-small-q5_1.bin", (_, response) => {
    const megabyte = Buffer.alloc(2 ** 20);
    response.writeHead(200, { "Content-Length": 1000 * megabyte.length });
    const trickle = setInterval(() => response.write(megabyte), 100);
    response.on("close", () => clearInterval(trickle));
  });
  await prepareLibrary(home, outside, [servePodcast(outside, podcast)], { asrModel: "small" });
  const app = await openWindow();
  await app.click(".episode-card-body");
  await app.find(".generation-hint", "约 181 MB");
  await app.click(".ep-panel button", "生成字幕");
  await app.find(".generation-download", "/ 1000 MB");
  await app.click(".ep-panel button", "取消");

  await app.click(".generation-hint button", "改用已下载的 Whisper Base");
  expect(await app.texts(".toast")).toEqual([]);
  await app.click(".ep-play");
  await app.find(".line-translation", inChinese(recognised));
  await app.find(".status-text[title='本机识别 · 谷歌翻译']");
});

test("a cloud transcription fails, shows live lines, is cancelled, and is handed over to the worker", async ({
  home,
  outside,
  openWindow,
}) => {
  plantToneModel(home);
  const route = "/v1/audio/transcriptions";
  outside.on(route, (_, response) => response.writeHead(400).end("No such model"));
  await prepareLibrary(home, outside, [servePodcast(outside, podcast)], {
    subtitleMode: "original",
    asrEngine: "local-server",
    cloudAsr: { "local-server": { baseUrl: outside.address("/v1"), chunkSecs: 16 } },
  });
  const app = await openWindow();
  await app.click(".episode-card-body");
  await app.click(".ep-panel button", "生成字幕");
  await app.find(".generation-error", "No such model");
  await app.click(".ep-panel button", "重试");

  // Only the first piece of audio, which is the longer one, is ever answered.
  outside.on(route, ({ body }, response) => {
    const seconds = body.length / 32_000;
    if (seconds > 10) response.end(JSON.stringify({ text: "Heard in the cloud." }));
  });
  await app.click(".ep-panel button", "生成字幕");
  await app.find(".line.newest", "Heard in the cloud.");
  await app.find(".status-text", "50%");
  await app.click(".status-line button", "取消");

  await app.click(".ep-panel button", "生成字幕");
  await app.find(".line.newest");
  await app.choose(".generation-switch", "Whisper Base");
  await app.find(".line:not(.newest)", recognised);
  await app.find(".transcript-end");
});
