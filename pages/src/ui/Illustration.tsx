import { classes } from "./classes";
import "./Illustration.css";

interface Strokes {
  /** The grey outline. */
  outline: string;
  /** The coloured strokes, which move one after the other. */
  accents: string[];
  motion: "bounce" | "write" | "twinkle" | "turn";
}

const drawings = {
  bars: { outline: "", accents: ["M28 30v12", "M38 23v26", "M48 16v40", "M58 23v26", "M68 30v12"], motion: "bounce" },
  headphones: {
    outline:
      "M24 44v-8a24 24 0 0 1 48 0v8M24 40h5a3 3 0 0 1 3 3v14a3 3 0 0 1-3 3h-1a6 6 0 0 1-6-6v-8zM72 40h-5a3 3 0 0 0-3 3v14a3 3 0 0 0 3 3h1a6 6 0 0 0 6-6v-8z",
    accents: ["M41 46v8", "M48 42v16", "M55 46v8"],
    motion: "bounce",
  },
  bubble: {
    outline: "M28 12h40a8 8 0 0 1 8 8v24a8 8 0 0 1-8 8H44l-11 10V52h-5a8 8 0 0 1-8-8V20a8 8 0 0 1 8-8z",
    accents: ["M36 28v8", "M44 23v18", "M52 26v12", "M60 29v6"],
    motion: "bounce",
  },
  page: {
    outline: "M32 8h24l12 12v40a4 4 0 0 1-4 4H32a4 4 0 0 1-4-4V12a4 4 0 0 1 4-4zM56 8v12h12",
    accents: ["M37 32h22", "M37 42h22", "M37 52h13"],
    motion: "write",
  },
  subtitles: {
    outline: "M12 32v8M20 24v24M28 18v36M36 29v14",
    accents: ["M50 26h34", "M50 36h26", "M50 46h31"],
    motion: "write",
  },
  book: {
    outline: "M48 18c-8-5-18-6-28-4v40c10-2 20-1 28 4 8-5 18-6 28-4V14c-10-2-20-1-28 4zv40",
    accents: ["M56 27q6-3 12-3", "M56 36q6-3 12-3", "M56 45q4-2 8-2"],
    motion: "write",
  },
  flatline: { outline: "M10 40h24M62 40h24", accents: ["M34 40h4l5-20 8 34 5-14h6"], motion: "write" },
  downloaded: { outline: "M48 12a24 24 0 1 0 0 48 24 24 0 0 0 0-48z", accents: ["M37 37l8 8 15-17"], motion: "write" },
  magnifier: {
    outline: "M44 12a20 20 0 1 0 0 40 20 20 0 0 0 0-40zM59 47l15 15",
    accents: ["M33 31a11 11 0 0 1 11-10"],
    motion: "write",
  },
  tray: {
    outline: "M20 42l8-14h6M62 28h6l8 14v14a4 4 0 0 1-4 4H24a4 4 0 0 1-4-4V42h16l4 7h16l4-7h16",
    accents: ["M48 10v24M40 27l8 8 8-8"],
    motion: "twinkle",
  },
  plug: {
    outline:
      "M8 36h14M40 22v28h-6a12 12 0 0 1-12-12v-4a12 12 0 0 1 12-12zM40 30h9M40 42h9M60 22v28h4a12 12 0 0 0 12-12v-4a12 12 0 0 0-12-12zM76 36h12",
    accents: ["M45 14l-3-5", "M52 12V6", "M59 14l3-5"],
    motion: "twinkle",
  },
  moon: {
    outline: "M44 12a24 24 0 1 0 24 30 20 20 0 0 1-24-30z",
    accents: ["M62 14v8M58 18h8", "M76 26v6M73 29h6"],
    motion: "twinkle",
  },
  cassette: {
    outline: "M22 14h52a6 6 0 0 1 6 6v32a6 6 0 0 1-6 6H22a6 6 0 0 1-6-6V20a6 6 0 0 1 6-6zM30 58l4-10h28l4 10M45 31h6",
    accents: ["M34 25a6 6 0 1 0 0 12 6 6 0 0 0 0-12zv4", "M62 25a6 6 0 1 0 0 12 6 6 0 0 0 0-12zv4"],
    motion: "turn",
  },
} satisfies Record<string, Strokes>;

export type Drawing = keyof typeof drawings;

interface Props {
  drawing: Drawing;
  width?: number;
  /** It moves for as long as it is shown, for a wait; without, it plays a few rounds and rests. */
  busy?: boolean;
}

/** A small animated line drawing for an empty, loading or busy state. */
export function Illustration({ drawing, width = 96, busy = false }: Props) {
  const { outline, accents, motion } = drawings[drawing];
  return (
    <svg
      className={classes("illustration", motion, busy && "busy")}
      viewBox="0 0 96 72"
      width={width}
      aria-hidden="true"
    >
      <path d={outline} />
      {accents.map((stroke, order) => (
        <path key={stroke} className="illustration-accent" d={stroke} pathLength={1} style={{ "--order": order }} />
      ))}
    </svg>
  );
}
