import { beforeEach, expect, test, vi } from "vitest";
import { builtInProviders } from "../state/providers";
import { installFakeShell } from "../testing/fakeShell";
import { type LlmOptions, llmRequest } from "./llmRequest";

const shell = installFakeShell();
const provider = { id: "a", protocol: "openai", baseUrl: "https://models.example", model: "m" } as const;
const question: LlmOptions = { provider: { ...builtInProviders[0], ...provider }, system: "", messages: [] };
let finishers: ((answer: string) => void)[];

beforeEach(() => {
  vi.useFakeTimers();
  finishers = [];
  shell.answer("llm_chat", () => new Promise((resolve) => finishers.push(resolve)));
});

test("each answer streams to its own caller, throttled, and ends with its whole text", async () => {
  const [mine, theirs] = [vi.fn(), vi.fn()];
  const answer = llmRequest({ ...question, onDelta: mine });
  llmRequest({ ...question, onDelta: theirs });
  await vi.advanceTimersByTimeAsync(0);
  const [call] = shell.callsOf("llm_chat");
  expect(call?.provider).toEqual(provider);

  for (let piece = 0; piece < 20; piece++) {
    shell.emit("llm", { requestId: call?.requestId, delta: "x" });
    await vi.advanceTimersByTimeAsync(5);
  }
  finishers[0]?.("whole");
  expect(await answer).toBe("whole");
  shell.emit("llm", { requestId: call?.requestId, delta: "late" });
  await vi.advanceTimersByTimeAsync(100);

  expect(mine.mock.calls.map(([text]) => text.length)).toEqual([8, 16, 20]);
  expect(theirs).not.toHaveBeenCalled();
});

test("stopping cancels the job, or keeps it from starting", async () => {
  const stop = new AbortController();
  llmRequest({ ...question, signal: stop.signal });
  stop.abort();
  await expect(llmRequest({ ...question, signal: stop.signal })).rejects.toBe("已停止");
  expect(shell.callsOf("cancel_job").map(({ id }) => id)).toEqual(
    shell.callsOf("llm_chat").map(({ requestId }) => requestId),
  );
});
