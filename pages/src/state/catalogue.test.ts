import { expect, test, vi } from "vitest";
import { setLanguage } from "../i18n/language";
import { installFakeShell } from "../testing/fakeShell";
import { aShow } from "../testing/records";
import { catalogue, displayShowName, subscribedTest, unfollowedDeepRows } from "./catalogue";
import { isLink } from "./links";
import { shortTitle } from "./shortTitle";

// A build that names a maker, and so has deep-read rows.
vi.mock("../bridge/addresses", async (original) => ({ ...(await original()), hasMakerServices: true }));

installFakeShell();

test.for([
  ["Latent Space: The AI Engineer Podcast", "Latent Space"],
  ["半拿铁 | 商业沉浮录", "半拿铁"],
  ["“Quoted” — and more", "Quoted"],
  ["All-In - with friends", "All-In"],
  ["X: too short to stand alone", "X: too short to stand alone"],
])("the short title of %s is %s", ([title = "", short]) => {
  expect(shortTitle(title)).toBe(short);
});

test("a known show goes by its Chinese name in a Chinese interface only", async () => {
  const titles = ["Hard Fork: Live", "Andrew Huberman", "Unknown | Daily"];
  expect(titles.map(displayShowName)).toEqual(["硬分叉", "休伯曼实验室", "Unknown"]);
  await setLanguage("zh-TW");
  expect(displayShowName("Huberman Lab")).toBe("休伯曼實驗室");
  await setLanguage("en");
  expect(titles.map(displayShowName)).toEqual(["Hard Fork", "Andrew Huberman", "Unknown"]);
});

test("a row is subscribed by link, title or channel, a deep-read row by its link alone", () => {
  const shows = [
    aShow({ title: "Acquired：年度回顾" }),
    aShow({ title: "All-In Podcast" }),
    aShow({ feedUrl: "HTTP://feeds.megaphone.fm/pivot/" }),
    aShow({ feedUrl: "https://dwarkesh.brenik.example" }),
  ];
  expect(catalogue.filter(subscribedTest(shows)).map(({ id }) => id)).toEqual([
    "dwarkesh-deep",
    "acquired",
    "all-in",
    "pivot",
  ]);
  expect(unfollowedDeepRows(shows).map(({ id }) => id)).toEqual(["lex-fridman-deep", "latent-space-deep"]);
});

test("links are told from words to search for", () => {
  const links = [" https://a.example", "@handle", "youtu.be/x", "a.example/Feed.XML", "a.example/f.rss?key=1"];
  const words = ["hard fork", "硅谷101", "xml weekly", "http basics"];
  expect([...links, ...words].filter(isLink)).toEqual(links);
});
