import type { ReactNode } from "react";
import "./Headings.css";

interface Props {
  title: string;
  /** The controls at the far end of the line. */
  children?: ReactNode;
}

export function PageHeading({ title, note, children }: Props & { note?: string }) {
  return (
    <header className="page-heading">
      <h1>{title}</h1>
      <div className="row">{children}</div>
      {note && <p className="muted">{note}</p>}
    </header>
  );
}

export function SectionHeading({ title, children }: Props) {
  return (
    <header className="section-heading">
      <h2>{title}</h2>
      {children}
    </header>
  );
}
