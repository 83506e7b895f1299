import type { LucideIcon } from "lucide-react";
import { type KeyboardEvent, type ReactNode, useId } from "react";
import { classes } from "./classes";
import { moveFocus } from "./keyboard";
import "./Choices.css";

export interface Option<Value> {
  value: Value;
  label: string;
  icon?: LucideIcon;
  /** The tooltip and the accessible name, where the label is a short form. */
  title?: string;
}

interface ChoiceProps<Value> {
  /** The accessible name of the whole group. */
  label?: string;
  options: Option<Value>[];
  value: Value;
  onChange(value: NoInfer<Value>): void;
  className?: string;
}

/** A few radio buttons drawn as one bar. */
export function Segmented<Value extends string | number>({
  label,
  options,
  value,
  onChange,
  className,
}: ChoiceProps<Value>) {
  const name = useId();
  return (
    <div className={classes("segmented", className)} role="radiogroup" aria-label={label}>
      {options.map(({ icon: Icon, ...option }) => (
        <label key={option.value} title={option.title}>
          <input type="radio" name={name} checked={option.value === value} onChange={() => onChange(option.value)} />
          {Icon && <Icon size={14} />}
          {option.label}
        </label>
      ))}
    </div>
  );
}

export function Tabs<Value extends string>({ label, options, value, onChange, className }: ChoiceProps<Value>) {
  return (
    <div className={classes("tabs", className)} role="tablist" aria-label={label} onKeyDown={chooseWithArrows}>
      {options.map(({ icon: Icon, ...option }) => (
        <button
          key={option.value}
          type="button"
          role="tab"
          title={option.title}
          aria-label={option.title}
          aria-selected={option.value === value}
          tabIndex={option.value === value ? 0 : -1}
          onClick={() => onChange(option.value)}
        >
          {Icon && <Icon size={15} />}
          <span>{option.label}</span>
        </button>
      ))}
    </div>
  );
}

function chooseWithArrows(event: KeyboardEvent<HTMLElement>) {
  if (event.key !== "ArrowLeft" && event.key !== "ArrowRight") return;
  event.stopPropagation();
  moveFocus(event.currentTarget.querySelectorAll("button"), event.key === "ArrowRight" ? 1 : -1)?.click();
}

interface SwitchProps {
  checked: boolean;
  onChange(checked: boolean): void;
  /** The accessible name of a switch that has no text beside it. */
  label?: string;
  children?: ReactNode;
}

export function Switch({ checked, onChange, label, children }: SwitchProps) {
  return (
    <label className="switch">
      {children && <span>{children}</span>}
      <input
        type="checkbox"
        role="switch"
        aria-label={label}
        aria-checked={checked}
        checked={checked}
        onChange={(event) => onChange(event.target.checked)}
      />
    </label>
  );
}
