import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { machine } from "node:os";
import { join } from "node:path";
import type { Home } from "./home";
import type { StandIn } from "./standIn";

const bundleManifestRoute = "/tools/ui/manifest.json";
export const bundleSignatureRoute = `${bundleManifestRoute}.sig`;

export const packPages = (folder: string) => execFileSync("tar", ["-cz", "-C", folder, "."], { maxBuffer: 40 << 20 });

/** Signs and publishes as a maintainer would, with the real minisign. Each one has a key of its own. */
export class Maker {
  private readonly folder: string;

  constructor(
    home: Home,
    private readonly outside: StandIn,
  ) {
    this.folder = mkdtempSync(join(home.path, "maker-"));
    this.minisign("-G", "-W", "-p", "key.pub");
  }

  /** The options that make the harness trust this maker. */
  get trusted(): string[] {
    return ["--update-key", this.inBase64("key.pub")];
  }

  sign(content: string | Buffer, ...options: string[]): string {
    writeFileSync(join(this.folder, "content"), content);
    this.minisign("-S", "-m", "content", ...options);
    return this.inBase64("content.minisig");
  }

  /** Answers the manifest. */
  publishBundle(build: number, archive: Buffer): string {
    const manifest = JSON.stringify({
      build,
      shell: "0.2.8",
      url: this.outside.address("/bundle.tar.gz"),
      sha256: createHash("sha256").update(archive).digest("hex").toUpperCase(),
      size: archive.length,
    });
    this.outside.serve("/bundle.tar.gz", archive);
    this.outside.serve(bundleManifestRoute, manifest);
    this.outside.serve(bundleSignatureRoute, this.sign(manifest));
    return manifest;
  }

  publishRelease(version: string, executable: Buffer): void {
    this.outside.serve("/vorlane", executable);
    const platforms = {
      [`linux-${machine()}`]: { url: this.outside.address("/vorlane"), signature: this.sign(executable) },
    };
    this.outside.serve("/download/latest.json", JSON.stringify({ version, platforms }));
  }

  private minisign(...args: string[]): void {
    execFileSync("minisign", ["-s", "key", ...args], { cwd: this.folder });
  }

  private inBase64(file: string): string {
    return readFileSync(join(this.folder, file), "base64");
  }
}
