import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";

/** A throw-away home folder, and a clean environment that points at it. */
export class Home {
  readonly path = mkdtempSync(join(tmpdir(), "vorlane-e2e-"));
  readonly dataFolder = join(this.path, ".local/share/ai.brenik.vorlane");
  readonly environment: Record<string, string | undefined> = {
    HOME: this.path,
    TMPDIR: this.path,
    XDG_RUNTIME_DIR: this.path,
    PATH: "/usr/bin:/bin",
    LANG: "C.UTF-8",
    DISPLAY: process.env.DISPLAY,
    XAUTHORITY: process.env.XAUTHORITY,
    // Keeps the programs off the developer's own session bus, and from starting another.
    DBUS_SESSION_BUS_ADDRESS: "disabled:",
    NO_AT_BRIDGE: "1",
  };

  /** The file is absolute or relative to the home. Answers its absolute path. */
  write(file: string, content: string | Uint8Array, mode = 0o644): string {
    const path = resolve(this.path, file);
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, content, { mode });
    return path;
  }

  /** Makes the next start serve this page in place of the application's own. */
  plantPage(html: string): void {
    const state = { shell: "0.2.8", committed: 1, failed: [], max_seen: 1 };
    this.write(join(this.dataFolder, "ui/state.json"), JSON.stringify(state));
    this.write(join(this.dataFolder, "ui/1/index.html"), `<!doctype html><meta charset="utf-8">${html}`);
  }

  /** Runs the query on a copy of the database file alone, as a listener's backup of that one file would hold it. */
  queryDatabaseFile(sql: string): string {
    const copy = join(mkdtempSync(join(this.path, "backup-")), "vorlane.db");
    copyFileSync(join(this.dataFolder, "vorlane.db"), copy);
    return execFileSync("sqlite3", [copy, sql], { encoding: "utf8" }).trim();
  }

  remove(): void {
    rmSync(this.path, { recursive: true, force: true, maxRetries: 10 });
  }
}
