import { Check, type LucideIcon } from "lucide-react";
import {
  type ComponentProps,
  createContext,
  type KeyboardEvent,
  type ReactNode,
  use,
  useEffect,
  useEffectEvent,
  useRef,
  useState,
} from "react";
import { classes } from "./classes";
import { moveFocus } from "./keyboard";
import { useEscape } from "./useEscape";
import "./Menu.css";

interface Props {
  /** Draws the button that opens the menu; spread the given properties onto it. */
  trigger(props: Pick<ComponentProps<"button">, "onClick" | "aria-haspopup" | "aria-expanded">): ReactNode;
  /** The edge of the trigger that the menu lines up with. */
  align?: "start" | "end";
  side?: "below" | "above";
  closeOnLeave?: boolean;
  /** "dialog" where it holds fields rather than items. */
  role?: "menu" | "dialog";
  /** For a menu that its owner opens or closes too. */
  state?: [open: boolean, setOpen: (open: boolean) => void];
  className?: string;
  children: ReactNode;
}

const CloseMenu = createContext<(() => void) | null>(null);

/** Closes when an item is chosen, on Escape and on a press elsewhere. */
export function Menu({
  trigger,
  align = "end",
  side = "below",
  closeOnLeave,
  role = "menu",
  state,
  className,
  children,
}: Props) {
  const anchor = useRef<HTMLDivElement>(null);
  const ownState = useState(false);
  const [open, setOpen] = state ?? ownState;

  function close() {
    if (anchor.current?.contains(document.activeElement)) anchor.current.querySelector("button")?.focus();
    setOpen(false);
  }

  return (
    <div ref={anchor} className="menu-anchor" onPointerLeave={closeOnLeave ? close : undefined}>
      {trigger({ onClick: () => setOpen(!open), "aria-haspopup": role, "aria-expanded": open })}
      {open && (
        <OpenMenu role={role} className={classes(align, side, className)} onClose={close}>
          {children}
        </OpenMenu>
      )}
    </div>
  );
}

function OpenMenu({
  role,
  className,
  onClose,
  children,
}: {
  role: Props["role"];
  className: string;
  onClose(): void;
  children: ReactNode;
}) {
  const menu = useRef<HTMLDivElement>(null);
  useEscape(onClose);

  const closeIfOutside = useEffectEvent(({ target }: Event) => {
    if (target instanceof Node && !menu.current?.parentElement?.contains(target)) onClose();
  });

  useEffect(() => {
    if (!menu.current?.contains(document.activeElement)) menu.current?.focus({ preventScroll: true });
    const closing = new AbortController();
    for (const event of ["pointerdown", "focusin"]) {
      document.addEventListener(event, (happened) => closeIfOutside(happened), { signal: closing.signal });
    }
    return () => closing.abort();
  }, []);

  return (
    <div
      ref={menu}
      className={classes("menu", className)}
      tabIndex={-1}
      {...(role === "menu" ? { role, onKeyDown: moveWithArrows } : { role })}
    >
      <CloseMenu value={onClose}>{children}</CloseMenu>
    </div>
  );
}

function moveWithArrows(event: KeyboardEvent<HTMLElement>) {
  if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
  event.preventDefault();
  event.stopPropagation();
  moveFocus(
    event.currentTarget.querySelectorAll<HTMLElement>(".menu-item:enabled"),
    event.key === "ArrowDown" ? 1 : -1,
  );
}

interface ItemProps {
  icon?: LucideIcon;
  danger?: boolean;
  /** Shows a tick. */
  selected?: boolean;
  disabled?: boolean;
  onSelect(): void;
  children: ReactNode;
}

export function MenuItem({ icon: Icon, danger, selected, disabled, onSelect, children }: ItemProps) {
  const close = use(CloseMenu);
  function select() {
    close?.();
    onSelect();
  }
  return (
    <button
      type="button"
      role="menuitem"
      className={classes("menu-item", danger && "danger")}
      aria-current={selected}
      disabled={disabled}
      onClick={select}
    >
      {Icon && <Icon size={15} />}
      <span>{children}</span>
      {selected && <Check size={14} />}
    </button>
  );
}

/** A heading or a remark between the items. */
export const MenuNote = ({ children }: { children: ReactNode }) => <p className="menu-note">{children}</p>;
