import { useState } from "react";
import { errorMessage } from "../../bridge/errors";
import { llmRequest } from "../../bridge/llmRequest";
import type { Provider } from "../../bridge/records";

/** Asks a model for one word, to see whether it answers. */
export const ping = (provider: Provider) =>
  llmRequest({
    provider,
    system: "Reply with one short word.",
    messages: [{ role: "user", content: "ping" }],
    // A reasoning model spends most of them before its first word.
    maxTokens: 1500,
  });

/** Something that a button tries: whether it runs, and a line that tells how it went. */
export function useTrial() {
  const [running, setRunning] = useState(false);
  const [outcome, setOutcome] = useState<{ text?: string; failed?: boolean }>({});

  /** `attempt` may answer a text to show. */
  async function run(attempt: () => Promise<string | undefined>) {
    setRunning(true);
    setOutcome({});
    try {
      setOutcome({ text: await attempt() });
    } catch (error) {
      setOutcome({ text: errorMessage(error), failed: true });
    }
    setRunning(false);
  }

  const line = outcome.text && (
    <p role="status" className={outcome.failed ? "error-text" : "trial-success"}>
      {outcome.text}
    </p>
  );
  return { running, run, line };
}
