import { shell } from "./shell";

/** A newer release, which the program holds under `id` until it is closed. */
export interface Update {
  id: number;
  version: string;
  notes: string;
}

type DownloadMessage =
  | { event: "Started"; data: { contentLength: number } }
  | { event: "Progress"; data: { chunkLength: number } }
  | { event: "Finished" };

const checkTimeLimit = 20_000;

let lastChannel = 0;

/** Gives `call` the name of a channel: an event of its own, which carries messages in order and then an end mark. */
async function withChannel<Message>(handle: (message: Message) => void, call: (channel: string) => Promise<unknown>) {
  const channel = `__CHANNEL__:${++lastChannel}`;
  const release = await shell().listen<{ message: Message } | { end: true }>(channel, (packet) => {
    if ("message" in packet) handle(packet.message);
    else release();
  });
  try {
    await call(channel);
  } catch (failure) {
    // A call that was refused outright sends no end mark.
    release();
    throw failure;
  }
}

/** Replaces the program with a newer release. The new one runs after `desktop.restart`. */
export const updater = {
  /** Null when this is the newest release. */
  check: () => shell().invoke<Update | null>("plugin:updater|check", { timeout: checkTimeLimit }),

  /** Fetches and verifies the release. `onProgress` gets the received share, and nothing while the length is unknown. */
  download({ id }: Update, onProgress: (share: number) => void) {
    let length = 0;
    let received = 0;
    return withChannel<DownloadMessage>(
      (message) => {
        if (message.event === "Started") length = message.data.contentLength;
        if (message.event !== "Progress") return;
        received += message.data.chunkLength;
        if (length > 0) onProgress(Math.min(received / length, 1));
      },
      (onEvent) => shell().invoke("plugin:updater|download", { id, onEvent }),
    );
  },

  install: ({ id }: Update) => shell().invoke<null>("plugin:updater|install", { id }),

  /** Lets the program forget the update and what was downloaded of it. */
  close: ({ id }: Update) => shell().invoke<null>("plugin:resources|close", { id }),
};
