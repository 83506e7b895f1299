import { Search } from "lucide-react";
import type { ComponentProps, KeyboardEvent } from "react";
import { classes } from "../ui/classes";
import { isComposing } from "../ui/keyboard";
import "./SearchField.css";

interface Props extends Omit<ComponentProps<"input">, "onChange"> {
  value: string;
  onChange(text: string): void;
}

/** Escape clears the field and leaves it. The children stand at its far end. */
export function SearchField({ onChange, className, children, ...rest }: Props) {
  function leaveOnEscape(event: KeyboardEvent<HTMLElement>) {
    if (event.key !== "Escape" || isComposing(event.nativeEvent)) return;
    onChange("");
    event.currentTarget.blur();
  }
  return (
    <label className={classes("search-field", className)}>
      <Search size={15} />
      <input
        autoComplete="off"
        spellCheck={false}
        onChange={(event) => onChange(event.target.value)}
        onKeyDown={leaveOnEscape}
        {...rest}
      />
      {children}
    </label>
  );
}
