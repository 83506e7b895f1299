export type Standing = "moving" | "long" | "too long";

/** Follows a position that should move, and tells how long it has stood still. */
export class StillPosition {
  static readonly checkEveryMs = 1000;
  /** Long enough that a position which WebKit updates now and then is not taken for standing. */
  static readonly longMs = 4000;
  /** Long enough for a slow server to answer; a source that does not move by then is given up or loaded again. */
  static readonly tooLongMs = 15_000;

  private position: number | undefined;
  private since = 0;
  private checkedAt = 0;
  private reloaded = false;

  /** The position is undefined while it need not move. A move counts as playback only while the element plays. */
  check(position: number | undefined, { playing }: { playing: boolean }, now = Date.now()): Standing {
    // A check that comes late tells of a page that stood still itself, as a computer does in its sleep.
    const late = now - this.checkedAt > StillPosition.longMs;
    this.checkedAt = now;
    const moved = position !== this.position;
    if (moved && playing && position !== undefined && this.position !== undefined) this.reloaded = false;
    if (position === undefined || moved || late) {
      this.position = position;
      this.since = now;
      return "moving";
    }
    const stillFor = now - this.since;
    if (stillFor < StillPosition.tooLongMs) return stillFor < StillPosition.longMs ? "moving" : "long";
    this.since = now;
    return "too long";
  }

  /** Answers whether the source may be loaded again: once, until it plays on. */
  reload() {
    if (this.reloaded) return false;
    this.reloaded = true;
    return true;
  }
}
