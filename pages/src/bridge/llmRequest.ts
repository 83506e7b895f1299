import { api } from "./api";
import { ignore } from "./errors";
import { type Events, listenDuring } from "./events";
import type { ChatRequest } from "./records";

export interface LlmOptions extends Omit<ChatRequest, "requestId"> {
  /** Gets the whole answer so far, at most once per drawing interval. */
  onDelta?: (textSoFar: string) => void;
  signal?: AbortSignal;
}

const drawingIntervalMs = 40;
let requestCount = 0;

/** Asks a language model and resolves with its whole answer. A stopped answer rejects with "已停止". */
export async function llmRequest({ provider, onDelta, signal, ...request }: LlmOptions): Promise<string> {
  const requestId = `llm-${Date.now()}-${requestCount++}`;
  const { id, protocol, baseUrl, model } = provider;
  let collected = "";
  let pendingDraw: ReturnType<typeof setTimeout> | undefined;

  function draw() {
    clearTimeout(pendingDraw);
    pendingDraw = undefined;
    onDelta?.(collected);
  }

  function collect(piece: Events["llm"]) {
    if (piece.requestId !== requestId) return;
    collected += piece.delta;
    pendingDraw ??= setTimeout(draw, drawingIntervalMs);
  }

  function ask() {
    // The program ignores the cancellation of a job that it has not been given yet.
    if (signal?.aborted) return Promise.reject("已停止");
    return api.llmChat({ ...request, requestId, provider: { id, protocol, baseUrl, model } });
  }

  const cancel = () => api.cancelJob(requestId).catch(ignore);
  signal?.addEventListener("abort", cancel);
  try {
    return await (onDelta ? listenDuring("llm", collect, ask) : ask());
  } finally {
    signal?.removeEventListener("abort", cancel);
    if (pendingDraw !== undefined) draw();
  }
}
