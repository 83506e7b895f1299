import { ignore } from "./errors";
import type { Segment } from "./records";
import { shell } from "./shell";

export type AsrStage = "download" | "transcribe" | "segment" | "done" | "error";

/** The payload of each event. Every listener gets every payload and filters by the id inside. */
export interface Events {
  asr: { episodeId: string; stage: AsrStage; progress: number; message: string | null; segment: Segment | null };
  offline: { episodeId: string; progress: number | null };
  "yt-stream": { videoId: string; stage: "tool" | "resolve"; progress: number | null };
  "model-download": { id: string; received: number; total: number | null };
  llm: { requestId: string; delta: string };
  "shared-upload": string;
  "open-settings": null;
  "window-focus": boolean;
}

type Handler<Name extends keyof Events> = (payload: Events[Name]) => void;

/** Listens until the answered function is called; made to be returned from an effect. */
export function listen<Name extends keyof Events>(event: Name, handler: Handler<Name>): () => void {
  let stopped = false;
  const registration = shell().listen<Events[Name]>(event, (payload) => {
    if (!stopped) handler(payload);
  });
  return () => {
    stopped = true;
    registration.then((remove) => remove(), ignore);
  };
}

/** Listens for as long as `work` runs, and starts it only once no event can be missed. */
export async function listenDuring<Name extends keyof Events, Result>(
  event: Name,
  handler: Handler<Name>,
  work: () => Promise<Result>,
): Promise<Result> {
  const remove = await shell().listen(event, handler);
  try {
    return await work();
  } finally {
    remove();
  }
}
