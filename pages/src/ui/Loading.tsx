import { LoaderCircle } from "lucide-react";
import type { CSSProperties } from "react";
import "./Loading.css";

export const Spinner = ({ size = 16 }: { size?: number }) => <LoaderCircle className="spinner" size={size} />;

/** A pulsing stand-in, a line of text unless it is given another shape. */
export const Skeleton = (shape: Pick<CSSProperties, "width" | "height" | "aspectRatio" | "borderRadius">) => (
  <span className="skeleton" style={shape} />
);
