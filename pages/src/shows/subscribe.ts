import { useState } from "react";
import { api } from "../bridge/api";
import type { SubscribeResult } from "../bridge/records";
import { translate } from "../i18n/translate";
import { go, openEpisode } from "../state/navigation";
import { reloadShows } from "../state/shows";
import { notify, notifyError } from "../state/toast";

/** Subscribes and says so. A link to a single episode only answers that episode. */
async function subscribe(input: string, name?: string) {
  const result = await api.addSubscription(input.trim());
  if (result.show) {
    await reloadShows();
    notify(translate("已订阅「{name}」", { name: name ?? result.show.title }));
  }
  return result;
}

export function openSubscribed({ show, episode }: SubscribeResult) {
  if (show) go({ kind: "show", id: show.id });
  else if (episode) openEpisode(episode);
}

export interface Subscribing {
  /** The link that is being read. There is one at a time. */
  pending: string | undefined;
  start(input: string, name?: string): void;
}

export function useSubscribing(
  onDone?: (result: SubscribeResult) => void,
  onFailure: (error: unknown) => void = notifyError,
): Subscribing {
  const [pending, setPending] = useState<string>();
  function start(input: string, name?: string) {
    if (pending !== undefined) return;
    setPending(input);
    subscribe(input, name)
      .then(onDone, onFailure)
      .finally(() => setPending(undefined));
  }
  return { pending, start };
}

const workers = 3;

/** Subscribes the links in order, a few at a time, and answers how many failed. */
export async function subscribeAll(inputs: string[], afterEach: () => unknown): Promise<number> {
  const waiting = inputs.values();
  let failures = 0;
  async function work() {
    for (const input of waiting) {
      await api.addSubscription(input).catch(() => failures++);
      await afterEach();
    }
  }
  await Promise.all(Array.from({ length: workers }, work));
  return failures;
}
