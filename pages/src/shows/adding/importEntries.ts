import { youtube } from "../../bridge/addresses";
import type { Show, YoutubeChannel } from "../../bridge/records";
import { isSameLink } from "../../state/links";
import { asList, asRecord, parseJson } from "../../state/storage";

export interface ImportEntry {
  /** The link to subscribe. */
  input: string;
  title: string;
  thumb?: string;
  source: "opml" | "newpipe" | "freetube" | "csv" | "youtube";
}

const channelId = "UC[\\w-]{22}";
const channelOfFeed = new RegExp(`channel_id=(${channelId})`);
const channelLine = new RegExp(`^(${channelId})\\s*,`);

export const entriesOfChannels = (channels: YoutubeChannel[]) =>
  withoutRepeats(channels.flatMap(({ id, title, thumbnail }) => channelEntry("youtube", id, title, thumbnail)));

/** Reads the subscriptions that another application has exported. */
export const entriesOfFile = (name: string, content: string) => withoutRepeats(read(name, content.trim()));

function read(name: string, text: string): ImportEntry[] {
  if (text.startsWith("<")) return readOpml(text);
  // Before JSON: each of its lines is a JSON object, so it starts like a document but does not parse as one.
  const profiles = /\.db$/i.test(name) ? linesOf(text).map(parseJson).flatMap(readProfile) : [];
  if (profiles.length > 0) return profiles;
  if (/^[{[]/.test(text)) return readJson(parseJson(text));
  return linesOf(text).flatMap(readCsvLine);
}

function readOpml(text: string): ImportEntry[] {
  const opml = new DOMParser().parseFromString(text, "text/xml");
  return [...opml.getElementsByTagName("outline")].flatMap((outline) => {
    const address = outline.getAttribute("xmlUrl") || outline.getAttribute("xmlurl");
    if (!address) return [];
    const id = channelOfFeed.exec(address)?.[1];
    return {
      input: id ? youtube.channelPage(id) : address,
      title: outline.getAttribute("title") || outline.getAttribute("text") || address,
      source: "opml",
    };
  });
}

function readJson(document: unknown): ImportEntry[] {
  const { subscriptions, profiles } = asRecord(document);
  return [
    ...asList(subscriptions).flatMap(readNewPipeSubscription),
    ...asList(Array.isArray(document) ? document : profiles).flatMap((each) => [
      ...readProfile(each),
      ...readTakeoutItem(each),
    ]),
  ];
}

function readNewPipeSubscription(subscription: unknown): ImportEntry[] {
  const { url, name } = asRecord(subscription);
  const input = asText(url);
  return input ? [{ input, title: asText(name) ?? input, source: "newpipe" }] : [];
}

function readProfile(profile: unknown): ImportEntry[] {
  return asList(asRecord(profile).subscriptions)
    .map(asRecord)
    .flatMap(({ id, name, thumbnail }) => channelEntry("freetube", id, name, thumbnail));
}

function readTakeoutItem(item: unknown): ImportEntry[] {
  const { resourceId, title } = asRecord(asRecord(item).snippet);
  return channelEntry("csv", asRecord(resourceId).channelId, title);
}

function readCsvLine(line: string): ImportEntry[] {
  const title = line.split(",").slice(2).join(",").trim();
  return channelEntry("csv", channelLine.exec(line)?.[1], title);
}

function channelEntry(source: ImportEntry["source"], id: unknown, title: unknown, thumb?: unknown): ImportEntry[] {
  const channel = asText(id);
  if (!channel) return [];
  return [{ input: youtube.channelPage(channel), title: asText(title) ?? channel, thumb: asText(thumb), source }];
}

const asText = (value: unknown) => (typeof value === "string" && value !== "" ? value : undefined);

const linesOf = (text: string) => text.split(/\r?\n/);

function withoutRepeats(entries: ImportEntry[]) {
  const seen = new Set<string>();
  return entries.filter(({ input }) => !seen.has(input) && seen.add(input));
}

/** A channel is stored under its playlist of uploads, whose id ends as the channel's does. */
export function isImported({ input }: ImportEntry, shows: Show[]): boolean {
  const sharedEnding = /\/channel\/..([\w-]+)/.exec(input)?.[1];
  return shows.some(
    ({ feedUrl }) => isSameLink(feedUrl, input) || (sharedEnding !== undefined && feedUrl.includes(sharedEnding)),
  );
}
