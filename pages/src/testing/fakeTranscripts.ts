import { beforeEach } from "vitest";
import { transcriptStore } from "../subtitles/transcriptStore";
import { installFakeShell } from "./fakeShell";

/** A fake window that also keeps blobs, by their kind alone, and an empty transcript store for every test. */
export function installFakeTranscripts() {
  const shell = installFakeShell();
  const blobs = new Map<unknown, unknown>();
  beforeEach(() => {
    transcriptStore.setState(transcriptStore.getInitialState(), true);
    blobs.clear();
    shell.answer("get_blob", ({ kind }) => blobs.get(kind));
    shell.answer("set_blob", ({ kind, data }) => void blobs.set(kind, data));
  });
  return { shell, blobs };
}
