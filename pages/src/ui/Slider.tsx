import type { ComponentProps } from "react";
import { classes } from "./classes";
import "./Slider.css";

interface Props extends Omit<ComponentProps<"input">, "onChange"> {
  value: number;
  max: number;
  onChange(value: number): void;
}

export function Slider({ value, max, onChange, className, ...rest }: Props) {
  return (
    <input
      type="range"
      className={classes("slider", className)}
      style={{ "--fill": `${Math.min(100, (value / max) * 100)}%` }}
      min={0}
      max={max}
      value={value}
      onChange={(event) => onChange(event.target.valueAsNumber)}
      {...rest}
    />
  );
}
