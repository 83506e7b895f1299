import type { LucideIcon } from "lucide-react";
import type { ComponentProps } from "react";
import { classes } from "./classes";
import { Spinner } from "./Loading";
import "./Button.css";

interface SharedProps extends ComponentProps<"button"> {
  small?: boolean;
  /** Disables the button and shows a spinner in place of its icon. */
  busy?: boolean;
}

interface ButtonProps extends SharedProps {
  variant?: "primary" | "ghost" | "danger" | "link";
  icon?: LucideIcon;
}

export function Button({ variant, icon: Icon, small, busy, disabled, className, children, ...rest }: ButtonProps) {
  const size = small ? 14 : 16;
  return (
    <button
      type="button"
      className={classes("button", variant, small && "small", className)}
      disabled={disabled || busy}
      {...rest}
    >
      {busy ? <Spinner size={size} /> : Icon && <Icon size={size} />}
      {children}
    </button>
  );
}

interface IconButtonProps extends SharedProps {
  icon: LucideIcon;
  /** The tooltip and the accessible name. */
  label: string;
}

export function IconButton({ icon: Icon, label, small, busy, disabled, className, ...rest }: IconButtonProps) {
  const size = small ? 14 : 17;
  return (
    <button
      type="button"
      className={classes("icon-button", small && "small", className)}
      title={label}
      aria-label={label}
      disabled={disabled || busy}
      {...rest}
    >
      {busy ? <Spinner size={size} /> : <Icon size={size} />}
    </button>
  );
}

export function Chip({ selected, className, ...rest }: ComponentProps<"button"> & { selected?: boolean }) {
  return <button type="button" className={classes("chip", className)} aria-pressed={selected} {...rest} />;
}
