const paragraph =
  "<p>We talk about how teams ship software, what’s changed since last year, and " +
  '<a href="https://pod.example/links">where to read more</a>.</p>\n';

function item(show: number, number: number): string {
  const day = new Date(Date.UTC(2026, 0, 1 - number, 0, show)).toUTCString();
  return `<item>
  <title>Episode ${number}: a long talk about software &amp; its makers</title>
  <guid isPermaLink="false">show-${show}-episode-${number}</guid>
  <link>https://pod.example/${show}/${number}</link>
  <pubDate>${day}</pubDate>
  <enclosure url="https://cdn.example/${show}/${number}.mp3" length="51200000" type="audio/mpeg"/>
  <itunes:duration>01:02:03</itunes:duration>
  <itunes:image href="https://cdn.example/${show}/${number}.jpg"/>
  <description><![CDATA[${paragraph.repeat(20)}]]></description>
</item>\n`;
}

/** A podcast's feed with 3 KB of notes an item: 300 items make 1 MB. */
export function sampleFeed(show: number, items: number): Buffer {
  const body = Array.from({ length: items }, (_, number) => item(show, number));
  return Buffer.from(`<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0" xmlns:itunes="http://www.itunes.com/dtds/podcast-1.0.dtd"><channel>
<title>Show ${show}</title>
${body.join("")}</channel></rss>`);
}
