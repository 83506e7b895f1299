import type { ReactNode } from "react";
import { Cover } from "../ui/Cover";
import { classes } from "../ui/classes";
import "./ShowHeader.css";

interface Props {
  cover: string | null | undefined;
  fallbackCover?: string | null;
  /** A video channel's cover is a still. */
  wide?: boolean;
  kind: string;
  name: string;
  originalTitle?: string;
  description: ReactNode;
  /** The actions. */
  children: ReactNode;
}

/** The head of a show, whether subscribed or previewed. */
export function ShowHeader({ cover, fallbackCover, wide, kind, name, originalTitle, description, children }: Props) {
  return (
    <header className="show-header">
      <Cover className={classes(wide && "wide")} src={cover} fallbackSrc={fallbackCover} title={name} />
      <div className="show-header-text">
        <small className="ellipsis muted">{kind}</small>
        <h1>{name}</h1>
        {originalTitle && <p className="muted">{originalTitle}</p>}
        <div className="show-description">{description}</div>
        <div className="row">{children}</div>
      </div>
    </header>
  );
}
