import { expect, test } from "vitest";
import { aShow } from "../../testing/records";
import { entriesOfFile, isImported } from "./importEntries";

const [first, second] = ["UC".padEnd(24, "a"), "UC".padEnd(24, "-")];
const channel = (id: string) => `https://www.youtube.com/channel/${id}`;
const profile = (id: string, name?: string) => ({ subscriptions: [{ id, name }] });

test.for<[string, string, string[][]]>([
  [
    "shows.opml",
    `\n<?xml version="1.0"?><opml><body><outline text="Folder">
      <outline title="Q &amp; A" text="no" xmlUrl="https://a.example/feed"/>
      <outline text="Again" xmlUrl="https://a.example/feed"/>
      <outline text="Video" xmlurl="https://www.youtube.com/feeds/videos.xml?channel_id=${first}"/>
    </outline></body></opml>`,
    [
      ["opml", "https://a.example/feed", "Q & A"],
      ["opml", channel(first), "Video"],
    ],
  ],
  [
    "both.json",
    JSON.stringify({
      subscriptions: [{ url: "https://a.example", name: "Piped" }, { url: 7 }, null],
      profiles: [profile(first)],
    }),
    [
      ["newpipe", "https://a.example", "Piped"],
      ["freetube", channel(first), first],
    ],
  ],
  [
    "takeout.json",
    JSON.stringify([{ snippet: { title: "Taken", resourceId: { channelId: first } } }]),
    [["csv", channel(first), "Taken"]],
  ],
  [
    "profiles.DB",
    [JSON.stringify(profile(first, "One")), "{broken", JSON.stringify(profile(second, "Two"))].join("\n"),
    [
      ["freetube", channel(first), "One"],
      ["freetube", channel(second), "Two"],
    ],
  ],
  [
    "takeout.csv",
    `Channel Id,Channel Url,Channel Title\r\n${first} ,link,Talk, and more\r\n${second},link`,
    [
      ["csv", channel(first), "Talk, and more"],
      ["csv", channel(second), second],
    ],
  ],
  ["broken.json", `{\n${first},link,Title`, []],
])("%s gives its entries", ([name, text, expected]) => {
  expect(entriesOfFile(name, text).map(({ source, input, title }) => [source, input, title])).toEqual(expected);
});

test("a channel counts as imported when its playlist of uploads is subscribed", () => {
  const feedUrl = `https://www.youtube.com/feeds/videos.xml?playlist_id=UULF${first.slice(2)}`;
  const entries = entriesOfFile("a.csv", `${first},\n${second},`);
  expect(entries.map((entry) => isImported(entry, [aShow({ feedUrl })]))).toEqual([true, false]);
});
