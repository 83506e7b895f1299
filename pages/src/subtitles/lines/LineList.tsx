import { type ReactNode, useEffect, useEffectEvent, useLayoutEffect, useMemo, useRef, useState } from "react";
import { inGroupsOf } from "../../state/lists";
import { Viewport } from "./viewport";
import "./LineList.css";

// A transcript has thousands of lines, so they are drawn a block at a time, as they come near the view.
// A drawn block stays: taking it away would cut a selection that began in it.

const linesPerBlock = 20;
const wheelPauseMs = 5000;

interface Props {
  /** The indexes of the lines to list. */
  lines: number[];
  /** The line to keep in the middle, or -1. */
  centre: number;
  /** Stays where the user has just scrolled to, in place of following `centre`. */
  yieldsToWheel?: boolean;
  drawLine(index: number): ReactNode;
  /** Goes below the last line. */
  children?: ReactNode;
}

export function LineList({ lines, centre, yieldsToWheel, drawLine, children }: Props) {
  const scroller = useRef<HTMLDivElement>(null);
  const viewport = useRef<Viewport>(null);
  const lastWheel = useRef(-wheelPauseMs);
  const blocks = useMemo(() => inGroupsOf(linesPerBlock, lines), [lines]);
  const [drawn, setDrawn] = useState(new Set<number>());

  const place = lines.indexOf(centre);
  const centreBlock = Math.floor(Math.max(0, place) / linesPerBlock);
  const isDrawn = (block: number) => drawn.has(block) || Math.abs(block - centreBlock) <= 1;

  const draw = useEffectEvent((wanted: number[]) => {
    if (wanted.some((block) => !drawn.has(block))) setDrawn((before) => new Set([...before, ...wanted]));
  });

  useLayoutEffect(() => {
    if (!scroller.current) return undefined;
    viewport.current = new Viewport(scroller.current, (wanted) => draw(wanted));
    return () => viewport.current?.close();
  }, []);

  useEffect(() => draw([centreBlock - 1, centreBlock, centreBlock + 1]), [centreBlock]);

  useLayoutEffect(() => {
    const paused = performance.now() - lastWheel.current < wheelPauseMs;
    if (place >= 0 && !(yieldsToWheel && paused)) viewport.current?.centreOn(centreBlock, place % linesPerBlock);
  }, [place, centreBlock, yieldsToWheel]);

  return (
    <div
      ref={scroller}
      className="line-list"
      onWheel={() => {
        lastWheel.current = performance.now();
      }}
    >
      <div data-quotable>
        {blocks.map((indexes, block) => (
          <div key={block} className="line-block" style={{ "--count": indexes.length }}>
            {isDrawn(block) && indexes.map(drawLine)}
          </div>
        ))}
      </div>
      {children}
    </div>
  );
}
