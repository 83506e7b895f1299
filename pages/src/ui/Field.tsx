import { type ComponentProps, type ReactNode, useId } from "react";
import "./Field.css";

interface FieldProps {
  label: string;
  /** Stands at the other end of the label's line. */
  aside?: ReactNode;
  children: ReactNode;
}

/** Controls under a small heading. */
export function Field({ label, aside, children }: FieldProps) {
  const labelId = useId();
  return (
    <fieldset className="field" aria-labelledby={labelId}>
      <div className="field-label">
        <span id={labelId}>{label}</span>
        {aside}
      </div>
      {children}
    </fieldset>
  );
}

interface TextInputProps extends Omit<ComponentProps<"input">, "onChange"> {
  onChange(text: string): void;
  suggestions?: string[];
}

/** For names, addresses and keys, which nothing should correct. */
export function TextInput({ onChange, suggestions, ...rest }: TextInputProps) {
  const listId = useId();
  return (
    <>
      <input
        spellCheck={false}
        autoCorrect="off"
        autoCapitalize="off"
        autoComplete="off"
        list={suggestions && listId}
        onChange={(event) => onChange(event.target.value)}
        {...rest}
      />
      {suggestions && (
        <datalist id={listId}>
          {suggestions.map((value) => (
            <option key={value} value={value} />
          ))}
        </datalist>
      )}
    </>
  );
}

interface SelectProps<Value> {
  /** The accessible name. */
  label: string;
  options: { value: Value; label: string }[];
  value: Value;
  onChange(value: NoInfer<Value>): void;
}

export function Select<Value extends string | number>({ label, options, value, onChange }: SelectProps<Value>) {
  return (
    <select
      aria-label={label}
      value={value}
      onChange={({ target }) => onChange(options[target.selectedIndex]?.value ?? value)}
    >
      {options.map((option) => (
        <option key={option.value} value={option.value}>
          {option.label}
        </option>
      ))}
    </select>
  );
}
