import { beforeEach } from "vitest";
import { installFakeShell } from "./fakeShell";

/** A fake window that also keeps blobs, by their kind alone. */
export function installFakeTranscripts() {
  const shell = installFakeShell();
  const blobs = new Map<unknown, unknown>();
  beforeEach(() => {
    blobs.clear();
    shell.answer("get_blob", ({ kind }) => blobs.get(kind));
    shell.answer("set_blob", ({ kind, data }) => void blobs.set(kind, data));
  });
  return { shell, blobs };
}
