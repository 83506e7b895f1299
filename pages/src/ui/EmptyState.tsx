import type { ReactNode } from "react";
import { type Drawing, Illustration } from "./Illustration";
import "./EmptyState.css";

interface Props {
  drawing: Drawing;
  title: string;
  note?: ReactNode;
  /** For a wait, whose drawing moves until the work is done. */
  busy?: boolean;
  /** What the user can do about it. */
  children?: ReactNode;
}

export function EmptyState({ drawing, title, note, busy, children }: Props) {
  return (
    <div className="empty-state">
      <Illustration drawing={drawing} busy={busy} />
      <h3>{title}</h3>
      {note && <p className="empty-state-note">{note}</p>}
      {children}
    </div>
  );
}
