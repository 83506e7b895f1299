import { useEffect, useRef, useState } from "react";
import { classes } from "../ui/classes";
import { Illustration } from "../ui/Illustration";
import { Logo } from "../ui/Logo";

const clicksToDance = 5;
const clickWindowMs = 1600;
const danceMs = 3600;

/** The logo and the name. Clicked often enough, they dance. */
export function Brand() {
  const clicks = useRef<number[]>([]);
  const [dancing, setDancing] = useState(false);

  function count({ timeStamp }: { timeStamp: number }) {
    clicks.current = [...clicks.current, timeStamp].filter((at) => timeStamp - at <= clickWindowMs);
    if (clicks.current.length >= clicksToDance) setDancing(true);
  }

  useEffect(() => {
    if (!dancing) return undefined;
    const timer = setTimeout(() => setDancing(false), danceMs);
    return () => clearTimeout(timer);
  }, [dancing]);

  return (
    <div className="brand-line" data-drag-region>
      <span className={classes("brand", dancing && "dancing")} onPointerDown={count}>
        <Logo size={26} />
        <strong>Vorlane</strong>
        {dancing && <Illustration drawing="bars" width={36} />}
      </span>
    </div>
  );
}
