import type { ReactNode } from "react";
import { classes } from "../../ui/classes";
import { Spinner } from "../../ui/Loading";
import { ProgressBar } from "../../ui/ProgressBar";
import "./StatusLine.css";

/** The bar above the lines. */
export const StatusLine = ({ children }: { children: ReactNode }) => <div className="status-line">{children}</div>;

interface TextProps {
  text: string;
  tooltip?: string;
  progress?: number;
  busy?: boolean;
  /** What the user can do about it. */
  children?: ReactNode;
}

export function StatusText({ text, tooltip, progress, busy = progress !== undefined, children }: TextProps) {
  return (
    <div className={classes("status-text", text && "speaking")} title={tooltip ?? text}>
      {busy && <Spinner size={13} />}
      <span className="line-clamp">{text}</span>
      {progress !== undefined && <ProgressBar share={progress} />}
      <div className="status-actions">{children}</div>
    </div>
  );
}
