import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { writeTone } from "../support/media";
import type { StandIn } from "../support/standIn";

export interface EpisodePlan {
  title: string;
  /** By default the list runs back in time, a week an episode. */
  published?: Date;
  /** The length of its audio, a real tone. Two minutes by default. */
  seconds?: number;
  /** HTML. */
  notes?: string;
  /** Published as WebVTT, a line every `cueSeconds`. */
  transcript?: string[];
  /** The address of a picture of its own. */
  cover?: string;
  /** Makes it a video that also has audio. */
  videoId?: string;
}

export interface PodcastPlan {
  title: string;
  author?: string;
  description?: string;
  /** Serves the feed under this address, such as that of a catalogue row. */
  feedUrl?: string;
  episodes: EpisodePlan[];
}

export const cueSeconds = 5;
const weekMs = 7 * 86_400_000;

/** Publishes a podcast with its feed, cover, audio and transcripts, and answers the feed's address. */
export function servePodcast(outside: StandIn, podcast: PodcastPlan): string {
  const folder = `/${Buffer.from(podcast.title).toString("hex")}`;
  function publish(name: string, content: string | Buffer, type: string) {
    outside.serve(`${folder}/${name}`, content, type);
    return outside.address(`${folder}/${name}`);
  }

  const items = podcast.episodes.map((episode, index) => {
    const { title, seconds = 120, notes = "", transcript, videoId } = episode;
    const published = episode.published ?? new Date(Date.now() - index * weekMs);
    const number = podcast.episodes.length - index;
    return `<item>
      <guid>${number}</guid>
      <title>${escaped(title)}</title>
      <description>${escaped(notes)}</description>
      <pubDate>${published.toUTCString()}</pubDate>
      <itunes:duration>${seconds}</itunes:duration>
      <enclosure type="audio/mpeg" url="${publish(`${number}.mp3`, tone(seconds), "audio/mpeg")}"/>
      ${transcript ? `<podcast:transcript type="text/vtt" url="${publish(`${number}.vtt`, webVtt(transcript), "text/vtt")}"/>` : ""}
      ${episode.cover ? `<itunes:image href="${episode.cover}"/>` : ""}
      ${videoId ? `<link>https://www.youtube.com/watch?v=${videoId}</link>` : ""}
    </item>`;
  });
  const feed = `<?xml version="1.0" encoding="UTF-8"?>
    <rss version="2.0" xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd" xmlns:podcast="https://podcastindex.org/namespace/1.0">
    <channel>
      <title>${escaped(podcast.title)}</title>
      <description>${escaped(podcast.description ?? "")}</description>
      <itunes:author>${escaped(podcast.author ?? podcast.title)}</itunes:author>
      <itunes:image href="${publish("cover.svg", cover(podcast.title), "image/svg+xml")}"/>
      ${items.join("")}
    </channel></rss>`;

  if (!podcast.feedUrl) return publish("feed.xml", feed, "application/rss+xml");
  const { host, pathname } = new URL(podcast.feedUrl);
  outside.serve(host + pathname, feed, "application/rss+xml");
  return podcast.feedUrl;
}

const escaped = (text: string) => text.replaceAll("&", "&amp;").replaceAll("<", "&lt;");

function webVtt(lines: string[]) {
  const stamp = (cue: number) => new Date(cue * cueSeconds * 1000).toISOString().slice(11, 23);
  const cues = lines.map((line, cue) => `${stamp(cue)} --> ${stamp(cue + 1)}\n${line}`);
  return ["WEBVTT", ...cues].join("\n\n");
}

const tones = new Map<number, Buffer>();

function tone(seconds: number): Buffer {
  const known = tones.get(seconds);
  if (known) return known;
  const folder = mkdtempSync(join(tmpdir(), "vorlane-tone-"));
  const made = readFileSync(writeTone(join(folder, "tone.mp3"), seconds));
  rmSync(folder, { recursive: true });
  tones.set(seconds, made);
  return made;
}

/** Rings in a colour that the title picks. */
function cover(title: string) {
  const hue = Buffer.from(title).reduce((sum, byte) => sum + byte * 7, 0) % 360;
  const rings = [18, 34, 50, 66].map((radius) => `<circle cx="66" cy="66" r="${radius}"/>`);
  return `<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="0 0 100 100">
    <rect width="100" height="100" fill="hsl(${hue} 50% 32%)"/>
    <g fill="hsl(${hue + 40} 85% 66%)" fill-opacity="0.3">${rings.join("")}</g>
  </svg>`;
}
