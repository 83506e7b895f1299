import { clamp } from "../state/clamp";
import { classes } from "./classes";
import "./ProgressBar.css";

export function ProgressBar({ share, className }: { share: number; className?: string }) {
  return <span className={classes("progress-bar", className)} style={{ "--fill": `${clamp(share, 0, 1) * 100}%` }} />;
}
