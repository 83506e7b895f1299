import { execFileSync } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, rmSync, statfsSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import type { Home } from "./home";
import { Program } from "./program";

/** A small disk under a home's data folder. It exists only in a namespace of its own, so any user can mount it. */
export class Disk extends Program {
  private folder = "";

  static async mount(home: Home): Promise<Disk> {
    mkdirSync(home.dataFolder, { recursive: true });
    const script = 'mount -t tmpfs -o size=16m small "$0" && echo && exec cat';
    const disk = new Disk(home, "unshare", ["--map-root-user", "--mount", "sh", "-c", script, home.dataFolder]);
    disk.folder = home.dataFolder;
    const [mounted] = await Promise.race([once(disk.lines, "line"), once(disk.child, "close").then(() => [])]);
    if (mounted === undefined) throw new Error(`No disk could be mounted: ${disk.errors}`);
    return disk;
  }

  /** Runs a command where the disk is mounted. */
  get launcher(): string[] {
    return ["nsenter", `--target=${this.child.pid}`, "--user", "--mount", "--preserve-credentials"];
  }

  fill(bytesLeft: number): void {
    this.makeRoom();
    const { bavail, bsize } = statfsSync(this.reach(this.folder));
    writeFileSync(this.ballast, Buffer.alloc(bavail * bsize - bytesLeft));
  }

  makeRoom(): void {
    rmSync(this.ballast, { force: true });
  }

  /** Files that are open stay writable. */
  makeReadOnly(): void {
    this.run("mount", "--bind", "--read-only", this.folder, this.folder);
  }

  makeWritable(): void {
    this.run("umount", this.folder);
  }

  private get ballast(): string {
    return this.reach(join(this.folder, "ballast"));
  }

  private run(...command: string[]): void {
    execFileSync("env", [...this.launcher, ...command]);
  }
}
