import { expect } from "vitest";
import { serveCaptions } from "./services/captions";
import { LanguageModel } from "./services/languageModel";
import { servePodcast } from "./services/podcast";
import { inChinese, serveTranslation } from "./services/translation";
import { serveEmbeddedPlayer, serveVideo } from "./services/youtube";
import type { AppWindow } from "./support/appWindow";
import { test } from "./support/fixtures";
import { prepareLibrary } from "./support/library";

const sentence = (number: number) => `This is sentence number ${number} of a long and winding talk.`;
const sentences = (count: number) => Array.from({ length: count }, (_, number) => sentence(number));

const activeLineIsCentred = (app: AppWindow) =>
  app.until(() => {
    const [line, list] = [".line.active", ".line-list"].map((selector) => {
      const box = document.querySelector(selector)?.getBoundingClientRect();
      return box ? box.top + box.height / 2 : Number.NaN;
    });
    return Math.abs(Number(line) - Number(list)) < 20;
  });

test("a published transcript is translated, followed, searched and still there after a restart", async ({
  home,
  outside,
  openWindow,
}) => {
  const transcript = sentences(200);
  const feed = servePodcast(outside, { title: "电台", episodes: [{ title: "长谈", seconds: 1000, transcript }] });
  const sent = serveTranslation(outside);
  await prepareLibrary(home, outside, [feed], { subtitleMode: "original" });
  const app = await openWindow();
  await app.click(".episode-card-body");
  await app.find(".line", sentence(0));

  // A click lands in the middle of a slider.
  await app.click(".ep-play");
  await app.click(".seek-bar");
  await app.find(".line.active", "number 10");
  await activeLineIsCentred(app);
  expect(sent).toEqual([]);

  await app.click(".status-line label", "双语");
  await app.find(".status-text[title='节目方文字稿 · 谷歌翻译']");
  expect(sent.slice(0, 48)).toContain(sentence(100));
  expect(sent.slice(0, 48)).not.toContain(sentence(0));
  await activeLineIsCentred(app);

  // Playing on moves to the next line by itself.
  await app.click(".line", sentence(103));
  await app.find(".line.active", inChinese(sentence(104)));
  await app.find(".asub .now .sub-orig", "number 10");

  app.press("ctrl+f");
  await app.type(".transcript-search input", "NUMBER 19");
  await app.find(".transcript-search output", "1/11");
  app.press("shift+Return");
  await app.find(".line[data-hit]", sentence(199));
  await app.click(".line[data-hit]");
  app.press("Escape");
  await app.find(".transcript-end.reached");
  await app.close();

  const again = await openWindow();
  const [{ id } = { id: "" }] = await again.invoke<{ id: string }[]>("list_episodes");
  expect(JSON.parse(await again.invoke("get_blob", { episodeId: id, kind: "zh" }))).toEqual(transcript.map(inChinese));
  await again.click(".sidebar-show");
  await again.click(".episode-row");
  await again.find(".line-translation", inChinese(sentence(0)));
  expect(sent).toHaveLength(200);
});

test("a video shows captions, and another track gets a translation of its own", async ({
  home,
  outside,
  openWindow,
}) => {
  serveVideo(home, outside);
  const french = "Voici la toute première phrase de cette longue conversation.";
  serveCaptions(outside, { en: sentences(3), fr: [french] });
  // The English lines are still being translated when the track is switched.
  let answerEnglish = () => {};
  const held = new Promise<void>((resolve) => {
    answerEnglish = resolve;
  });
  serveTranslation(outside, async (line) => {
    if (line !== french) await held;
    return inChinese(line);
  });
  const feed = servePodcast(outside, {
    title: "电视",
    episodes: [{ title: "Talk", videoId: "video000000", seconds: 60 }],
  });
  await prepareLibrary(home, outside, [feed], { uiLang: "en" });
  const app = await openWindow();
  await serveEmbeddedPlayer(app, outside);
  await app.click(".episode-card-body");
  await app.click(".ep-play");
  await app.click(".line", sentence(1));
  await app.find(".video-screen .sub-orig", sentence(1));

  await app.click(".track-picker", "English");
  await app.click(".menu-item", "French");
  await app.find(".line-translation", inChinese(french));
  answerEnglish();
  await app.click(".line");
  await app.find(".video-screen .sub-zh", french);
  expect(await app.texts(".line-translation")).toEqual([inChinese(french)]);
});

test("a language model translates by the glossary that it prepared and the user corrected", async ({
  home,
  outside,
  openWindow,
}) => {
  new LanguageModel(outside, ({ system, messages: [message] }) => {
    const { lines } = JSON.parse(message?.content ?? "");
    if (!lines) return JSON.stringify({ summary: "一场长谈", terms: [{ src: "talk", zh: "谈话" }] });
    const rendering = /^talk → (.*)$/m.exec(system)?.[1] ?? "无术语";
    const t = lines.map(({ id }: { id: number }) => ({ id, text: `${rendering} ${id}` }));
    return `\`\`\`json\n${JSON.stringify({ t })}\n\`\`\``;
  });
  const feed = servePodcast(outside, { title: "电台", episodes: [{ title: "长谈", transcript: sentences(32) }] });
  await prepareLibrary(home, outside, [feed]);
  const app = await openWindow();
  await app.invoke("set_api_key", { provider: "deepseek", key: "secret" });
  await app.click(".episode-card-body");
  await app.find(".line-translation", "谈话 31。");

  await app.click(".status-line [aria-label=更多]");
  await app.click(".menu-item", "本集术语表");
  await app.find(".glossary-summary", "一场长谈");
  await app.type(".glossary [aria-label=译为]", "节目");
  await app.click(".glossary button", "保存并重新翻译");
  await app.find(".line-translation", "谈话节目 0。");
  await app.find(".line-translation", "谈话节目 31。");
});

test("the reading settings apply at once, and nothing waits for a font whose host never answers", async ({
  home,
  outside,
  openWindow,
}) => {
  outside.on("/font.css", () => {});
  const feed = servePodcast(outside, { title: "电台", episodes: [{ title: "长谈", transcript: sentences(3) }] });
  await prepareLibrary(home, outside, [feed], { subtitleMode: "original" });
  const app = await openWindow();
  // The page asks over https, which no stand-in can answer, so its request is turned aside.
  await app.run((address) => {
    Object.defineProperty(HTMLLinkElement.prototype, "href", {
      set(wanted: string) {
        this.setAttribute("href", wanted.startsWith("https:") ? address : wanted);
      },
    });
  }, outside.address("/font.css"));

  await app.click(".sidebar button", "设置");
  await app.click("dialog button", "字幕");
  for (const choice of ["霞鹜文楷", "特大", "提前显示下一句"]) await app.click(".reading-panel label", choice);
  await expect.poll(() => outside.requests.map(({ url }) => url.pathname)).toContain("/font.css");
  app.press("Escape");

  await app.click(".episode-card-body");
  await app.find(".asub .next", sentence(1));
  const font = await app.until(async () => {
    await new Promise(requestAnimationFrame);
    const line = document.querySelector(".line-original");
    const style = line && getComputedStyle(line);
    return style && `${style.fontSize} ${style.fontFamily}`;
  });
  expect(font).toMatch(/20\.7\d*px.*LXGW WenKai Screen/);
});
