import { type KeyboardEvent, type PointerEvent, useRef } from "react";
import { translate } from "../i18n/translate";
import { clamp } from "../state/clamp";
import type { PaneBounds } from "../state/layoutStore";
import { classes } from "./classes";
import "./Splitter.css";

interface Props {
  label: string;
  width: number;
  bounds: PaneBounds;
  /** The edge of its column that the splitter sits on. */
  edge: "left" | "right";
  onResize(width: number): void;
  onCollapse(): void;
  className?: string;
}

const keyStep = 16;

export function Splitter({ label, width, bounds, edge, onResize, onCollapse, className }: Props) {
  const drag = useRef<{ startX: number; startWidth: number; lastWidth?: number }>(null);
  const outwards = edge === "right" ? 1 : -1;
  const resize = (wanted: number) => onResize(clamp(Math.round(wanted), bounds.minimum, bounds.maximum));

  function press(event: PointerEvent) {
    if (event.button !== 0) return;
    event.currentTarget.setPointerCapture(event.pointerId);
    drag.current = { startX: event.clientX, startWidth: width };
    document.body.classList.add("resizing");
  }

  function move(event: PointerEvent) {
    if (!drag.current) return;
    drag.current.lastWidth = drag.current.startWidth + (event.clientX - drag.current.startX) * outwards;
    if (drag.current.lastWidth >= bounds.collapseBelow) resize(drag.current.lastWidth);
  }

  function release() {
    const lastWidth = drag.current?.lastWidth;
    drag.current = null;
    document.body.classList.remove("resizing");
    if (lastWidth !== undefined && lastWidth < bounds.collapseBelow) onCollapse();
  }

  function resizeByKey(event: KeyboardEvent) {
    if (event.key === "ArrowRight") resize(width + keyStep * outwards);
    else if (event.key === "ArrowLeft") resize(width - keyStep * outwards);
    else if (event.key === "Enter") resize(bounds.initial);
    else return;
    event.preventDefault();
    event.stopPropagation();
  }

  return (
    <hr
      className={classes("splitter", className)}
      tabIndex={0}
      title={translate("拖动调整宽度 · 双击恢复默认")}
      aria-label={label}
      aria-orientation="vertical"
      aria-valuemin={bounds.minimum}
      aria-valuemax={bounds.maximum}
      aria-valuenow={width}
      onPointerDown={press}
      onPointerMove={move}
      onPointerUp={release}
      onPointerCancel={release}
      onDoubleClick={() => resize(bounds.initial)}
      onKeyDown={resizeByKey}
    />
  );
}
