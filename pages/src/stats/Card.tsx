import type { ReactNode } from "react";
import { classes } from "../ui/classes";

interface Props {
  title: string;
  /** Stands at the other end of the title's line. */
  aside?: ReactNode;
  /** Takes both columns. */
  wide?: boolean;
  children: ReactNode;
}

export const Card = ({ title, aside, wide, children }: Props) => (
  <section className={classes("stats-card", wide && "wide")}>
    <header>
      <h2>{title}</h2>
      <span className="hint">{aside}</span>
    </header>
    {children}
  </section>
);
