/** The synthesis takes at most 1000 characters a call. */
const longestChunk = 900;

/** Where a piece that is too long is best broken: after a sentence, else a clause, else a word. */
const breaks = [/^.*\.\s/s, /^.*[,，、:：]/s, /^.*\s/s];

/** Cuts a text into chunks for the synthesis, between sentences where it can, and loses nothing. */
export function speechChunks(text: string): string[] {
  const pieces = text
    .replace(/\s+\n/g, "\n")
    .split(/(?<=[。！？!?；;\n])/)
    .flatMap(breakUp);
  const chunks: string[] = [];
  let open = "";
  for (const piece of pieces) {
    if (open.length + piece.length > longestChunk) {
      chunks.push(open);
      open = "";
    }
    open += piece;
  }
  return [...chunks, open].map((chunk) => chunk.trim()).filter(Boolean);
}

function breakUp(piece: string): string[] {
  if (piece.length <= longestChunk) return [piece];
  const room = piece.slice(0, longestChunk).replace(/\p{Surrogate}$/u, "");
  const head = breaks.map((pattern) => pattern.exec(room)?.[0]).find(Boolean) ?? room;
  return [head, ...breakUp(piece.slice(head.length))];
}
