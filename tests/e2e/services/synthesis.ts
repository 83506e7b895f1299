import type { StandIn } from "../support/standIn";

/** Plays the speech synthesis with a moment of silence a call, and answers the growing list of the texts that it was sent. */
export function serveSynthesis(outside: StandIn): string[] {
  const spoken: string[] = [];
  outside.on("/api/v3/tts/unidirectional", ({ body }, response) => {
    spoken.push(JSON.parse(body.toString()).req_params.text);
    const lines = [{ code: 0, data: Buffer.alloc(9600).toString("base64") }, { code: 20000000 }];
    response.end(lines.map((line) => `${JSON.stringify(line)}\n`).join(""));
  });
  return spoken;
}
