import { execFileSync } from "node:child_process";
import { mkdirSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { expect } from "vitest";
import { serveCaptions } from "./services/captions";
import { servePodcast } from "./services/podcast";
import { serveTranslation } from "./services/translation";
import { test } from "./support/fixtures";
import { prepareLibrary } from "./support/library";

const lines = ["first", "second", "third", "fourth"].map(
  (which) => `This is the ${which} sentence of a long and winding talk.`,
);

test("lines selected by dragging are copied, translated, and saved as posters whose codes lead to them", async ({
  home,
  outside,
  openWindow,
}) => {
  serveCaptions(outside, { en: lines });
  serveTranslation(outside, (line) => `共 ${line.length} 个字符。`);
  const feed = servePodcast(outside, { title: "电视", episodes: [{ title: "Talk", videoId: "video000000" }] });
  await prepareLibrary(home, outside, [feed], { subtitleMode: "original" });
  const app = await openWindow();
  await app.click(".episode-card-body");
  await app.dragAcross(".line:nth-child(2) p", ".line:nth-child(3) p");
  const quote = `${lines[1]} ${lines[2]}`;

  await app.click(".selection-bar button", "复制");
  await app.find(".toast", "已复制，带出处");
  expect(await app.run(() => navigator.clipboard.readText())).toBe(
    `“${quote}”\n——《Talk》 · 电视 · 0:05\nhttps://www.youtube.com/watch?v=video000000`,
  );
  await app.click(".selection-bar button", "翻译");
  await app.find(".selection-translation", `共 ${quote.length} 个字符。`);

  await app.click(".selection-bar button", "生成海报");
  await app.find(".poster-preview img");
  await app.click(".poster-fonts button", "霞鹜文楷");
  await app.find(".toast", "字体没有加载成功");

  const downloads = join(home.path, "Downloads");
  mkdirSync(downloads);
  const preview = () => app.run(() => document.querySelector(".poster-preview img")?.getAttribute("src"));
  for (const [saved, style] of ["杂志", "电影", "书签", "时间码", "经典"].entries()) {
    const before = await preview();
    await app.click(".poster-themes button", style);
    await expect.poll(async () => (await preview()) !== before).toBe(true);
    await app.click(".poster-dialog button", "保存图片");
    await expect.poll(() => readdirSync(downloads)).toHaveLength(saved + 1);
  }
  await app.find(".toast", "已保存到 下载/Vorlane 摘句 共 4 个字符");
  const codes = execFileSync("zbarimg", ["--quiet", "--raw", "--nodbus", ...readdirSync(downloads)], {
    cwd: downloads,
    encoding: "utf8",
  });
  expect(codes).toBe("https://www.youtube.com/watch?v=video000000&t=5s\n".repeat(5));
});
