import { ChevronRight } from "lucide-react";
import { type ReactNode, useState } from "react";
import { classes } from "./classes";
import "./Disclosure.css";

interface Props {
  label: ReactNode;
  initiallyOpen?: boolean;
  className?: string;
  children: ReactNode;
}

/** A toggle, followed while it is open by what it hides. */
export function Disclosure({ label, initiallyOpen = false, className, children }: Props) {
  const [open, setOpen] = useState(initiallyOpen);
  return (
    <>
      <button
        type="button"
        className={classes("disclosure", className)}
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        {label}
        <ChevronRight size={14} />
      </button>
      {open && children}
    </>
  );
}
