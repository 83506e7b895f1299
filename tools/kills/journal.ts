import { existsSync, readFileSync } from "node:fs";

/**
 * Whether the database's journal ends in pages of a transaction that was never committed: a kill came while they were
 * being written. Frames count while their salts match the header's and their checksums carry on its chain.
 */
export function endsInUncommittedPages(database: string): boolean {
  const file = `${database}-wal`;
  const journal = existsSync(file) ? readFileSync(file) : Buffer.alloc(0);
  if (journal.length < 32) return false;
  const bigEndian = (journal.readUInt32BE(0) & 1) === 1;
  const word = (offset: number) => (bigEndian ? journal.readUInt32BE(offset) : journal.readUInt32LE(offset));
  const pageSize = journal.readUInt32BE(8);
  let [first, second] = [0, 0];
  const addToChecksum = (start: number, end: number) => {
    for (let offset = start; offset < end; offset += 8) {
      first = (first + word(offset) + second) >>> 0;
      second = (second + word(offset + 4) + first) >>> 0;
    }
  };
  addToChecksum(0, 24);
  let uncommitted = 0;
  for (let frame = 32; frame + 24 + pageSize <= journal.length; frame += 24 + pageSize) {
    if (!journal.subarray(frame + 8, frame + 16).equals(journal.subarray(16, 24))) break;
    addToChecksum(frame, frame + 8);
    addToChecksum(frame + 24, frame + 24 + pageSize);
    if (first !== journal.readUInt32BE(frame + 16) || second !== journal.readUInt32BE(frame + 20)) break;
    uncommitted = journal.readUInt32BE(frame + 4) === 0 ? uncommitted + 1 : 0;
  }
  return uncommitted > 0;
}
