import { useState } from "react";
import { classes } from "./classes";
import "./Cover.css";

interface Props {
  src: string | null | undefined;
  /** Tried once when `src` is missing or broken. */
  fallbackSrc?: string | null;
  /** Its first character stands in when there is no picture. */
  title?: string;
  /** In pixels. Without it the style sheet gives the width. */
  size?: number;
  className?: string;
}

export function Cover({ src, fallbackSrc, title = "", size, className }: Props) {
  const [broken, setBroken] = useState<string[]>([]);
  const address = [src, fallbackSrc].find((candidate) => candidate && !broken.includes(candidate));
  const [initial] = title.trim();
  return (
    <span className={classes("cover", className)} style={{ width: size }} aria-hidden>
      {address ? (
        <img
          key={address}
          src={address}
          alt=""
          loading="lazy"
          decoding="async"
          draggable={false}
          referrerPolicy="no-referrer"
          onError={() => setBroken([...broken, address])}
        />
      ) : (
        initial && <Initial letter={initial} hue={hueOf(title)} />
      )}
    </span>
  );
}

/** A drawing, so that the letter scales with the cover. */
const Initial = ({ letter, hue }: { letter: string; hue: number }) => (
  <svg viewBox="-50 -50 100 100" style={{ "--hue": hue }} aria-hidden="true">
    <text>{letter}</text>
  </svg>
);

/** Gives every title a colour of its own, so that shows without a picture can still be told apart. */
const hueOf = (title: string) => [...title].reduce((hue, letter) => (hue * 31 + letter.charCodeAt(0)) % 360, 0);
