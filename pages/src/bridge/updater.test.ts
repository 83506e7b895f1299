import { expect, test } from "vitest";
import { installFakeShell } from "../testing/fakeShell";
import { updater } from "./updater";

const shell = installFakeShell();

test.each([
  { contentLength: 100, shares: [0.6, 1] },
  { contentLength: 0, shares: [] },
])("a download of declared length $contentLength reports $shares", async ({ contentLength, shares }) => {
  const chunk = { message: { event: "Progress", data: { chunkLength: 60 } } };
  const started = { message: { event: "Started", data: { contentLength } } };
  shell.answer("plugin:updater|download", ({ onEvent }) => {
    for (const packet of [started, chunk, chunk, { end: true }, chunk]) shell.emit(String(onEvent), packet);
  });
  const reported: number[] = [];
  await updater.download({ id: 1, version: "0.3.0", notes: "" }, (share) => reported.push(share));
  expect(reported).toEqual(shares);
});
