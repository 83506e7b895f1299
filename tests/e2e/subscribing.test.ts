import { expect } from "vitest";
import { serveDirectory } from "./services/directory";
import { servePodcast } from "./services/podcast";
import { inChinese, serveTranslation } from "./services/translation";
import type { AppWindow } from "./support/appWindow";
import { test } from "./support/fixtures";
import { prepareLibrary } from "./support/library";
import type { StandIn } from "./support/standIn";

const enter = "\uE007";

const serveShow = (outside: StandIn, title: string, feedUrl?: string) =>
  servePodcast(outside, { title, feedUrl, episodes: [{ title: `${title} one` }] });

const subscribed = (app: AppWindow) =>
  expect.poll(() =>
    app.run(() => [...document.querySelectorAll<HTMLElement>(".sidebar-show")].map(({ title }) => title)),
  );

test("the first start brings a few shows, which lead to more, and no later start brings them back", async ({
  outside,
  openWindow,
}) => {
  serveShow(outside, "Hard Fork", "https://feeds.simplecast.com/6HKOhNgS");
  serveShow(outside, "Pivot", "https://feeds.megaphone.fm/pivot");
  const app = await openWindow();
  await app.find(".welcome-card", "You now follow 1 ");
  await app.find(".episode-card", "Hard Fork one");
  await app.find(".recommendation", "Because you listen to “Hard Fork”");

  await app.click(".welcome-card button", "Discover more shows");
  await app.click(".chip", "AI engineering");
  await app.click(".chip", "Tech commentary");
  const offered = await app.texts(".discover-names strong");
  expect(offered).toEqual(expect.arrayContaining(["Practical AI", "Pivot"]));
  expect(offered).not.toContain("Acquired");

  await app.click(".discover-summary", "Pivot");
  await app.find(".episode-row", "Pivot one");
  await subscribed(app).toEqual(["Hard Fork"]);
  await app.click(".show-header button", "Subscribe");
  await app.find(".section-heading", "All episodes");
  await subscribed(app).toEqual(["Hard Fork", "Pivot"]);

  for (const title of ["Pivot", "Hard Fork"]) {
    await app.click(".sidebar-show", title);
    await app.click(".show-header [aria-haspopup]");
    await app.click(".menu-item", "Unsubscribe");
    await app.click("dialog button", "Unsubscribe");
    await app.find(".home-page");
  }
  await app.close();

  const again = await openWindow();
  await again.find(".empty-state", "You don't follow any shows yet");
  expect(await again.texts(".welcome-card")).toEqual([]);
  // Its drawing plays a few rounds and rests, or the idle window would go on drawing.
  await again.until(() => document.querySelector(".empty-state")?.getAnimations({ subtree: true }).length === 0);
});

test("shows are added by link, by search and from a file", async ({ home, outside, openWindow }) => {
  const pasted = serveShow(outside, "Pasted");
  serveDirectory(outside, [{ title: "星空夜话", author: "小林", feedUrl: serveShow(outside, "星空夜话") }]);
  const outlines = Object.entries({
    Pasted: pasted,
    Imported: serveShow(outside, "Imported"),
    Declined: serveShow(outside, "Declined"),
    Gone: outside.address("/gone.xml"),
  }).map(([title, feed]) => `<outline text="${title}" xmlUrl="${feed}"/>`);
  const file = home.write("shows.opml", `<opml><body>${outlines.join("")}</body></opml>`);
  serveTranslation(outside);
  await prepareLibrary(home, outside, []);
  const app = await openWindow();

  await app.type(".top-bar input", pasted);
  await app.find(".top-bar", "回车订阅");
  await app.type(".top-bar input", enter);
  await app.find(".show-header h1", inChinese("Pasted"));
  await app.find(".episode-row strong", inChinese("Pasted one"));

  await app.type(".top-bar input", "星空");
  await app.click(".top-results button", "订阅");
  await app.find(".toast", "已订阅「星空夜话」");
  const lastSearch = outside.requests.findLast(({ url }) => url.pathname === "/search");
  expect(lastSearch?.url.searchParams.get("country")).toBe("CN");

  await app.click("[aria-label=添加节目]");
  await app.click("[role=tab]", "链接或 RSS");
  await app.type("dialog input", outside.address("/gone.xml") + enter);
  await app.find("dialog .error-text", "404");

  await app.click("[role=tab]", "导入订阅");
  await app.chooseFile("[type=file]", file);
  await app.find("dialog", "找到 4 个，其中 3 个还没订阅");
  await app.click(".import-entry", "Declined");
  await app.click("dialog button", "订阅 2 个");
  await app.find(".toast", "已导入 1 个，1 个没有成功");
  await subscribed(app).toEqual(["Imported", "Pasted", "星空夜话"]);
  await expect.poll(() => app.texts("dialog")).toEqual([]);
});

test("a show's episodes are found by month and by what is said, and its markup stays text", async ({
  home,
  outside,
  openWindow,
}) => {
  const markup = '<img src="x" class="planted">';
  const feed = servePodcast(outside, {
    title: `Garden ${markup}`,
    description: `About plants ${markup}`,
    episodes: [
      { title: `Roses ${markup}`, published: new Date("2024-05-15"), notes: `On thorns ${markup}` },
      {
        title: "Trees",
        published: new Date("2024-03-15"),
        transcript: Array.from({ length: 20 }, (_, line) =>
          line === 12 ? "The hawthorn flowers early in the year." : `This is sentence number ${line} of the talk.`,
        ),
      },
      { title: "Moss", published: new Date("2023-11-15") },
    ],
  });
  await prepareLibrary(home, outside, [feed]);
  const app = await openWindow();
  const [, trees] = await app.invoke<{ id: string }[]>("list_episodes");
  await app.invoke("fetch_official_transcript", { episodeId: trees?.id });
  const listed = () => expect.poll(() => app.texts(".episode-row strong"));

  await app.click(".sidebar-show");
  await app.find(".show-description", "About plants");
  await listed().toEqual([`Roses ${markup}`, "Trees", "Moss"]);
  expect(await app.texts(".planted")).toEqual([]);
  await app.click(".segmented label", "有字幕");
  await listed().toEqual(["Trees"]);
  await app.click(".segmented label", "全部");
  await app.click("[aria-label=上一年]");
  await app.click(".month-cell:enabled");
  await listed().toEqual(["Moss"]);

  app.press("ctrl+f");
  await app.find(".show-search input:focus");
  app.press("t", "h", "o", "r", "n");
  await app.find(".show-search-summary", "找到 2 集");
  await expect.poll(() => app.texts(".episode-row mark")).toEqual(["thorn", "thorn"]);
  expect(await app.texts(".planted")).toEqual([]);

  await app.click(".episode-row", "字幕 1:00");
  const position = await app.until(() => {
    const audio = document.querySelector("audio");
    return audio && !audio.paused && audio.currentTime;
  });
  expect(position).toBeGreaterThanOrEqual(58.9);
});
