import type { StandIn } from "../support/standIn";

/** What the stand-in makes of a line unless it is told better. */
export const inChinese = (line: string) => `译：${line}`;

/** Plays the public translation endpoint, and answers the growing list of the lines that it was sent. */
export function serveTranslation(
  outside: StandIn,
  translate: (line: string, target: string) => string | Promise<string> = inChinese,
): string[] {
  const received: string[] = [];
  outside.on("/translate_a/single", async ({ url, body }, response) => {
    const text = new URLSearchParams(body.toString()).get("q") ?? "";
    const target = url.searchParams.get("tl") ?? "";
    const lines = text.split("\n");
    received.push(...lines);
    const translated = await Promise.all(lines.map((line) => translate(line, target)));
    response
      .writeHead(200, { "Content-Type": "application/json" })
      .end(JSON.stringify([[[translated.join("\n"), text]]]));
  });
  return received;
}
