import { X } from "lucide-react";
import { type KeyboardEvent, type MouseEvent, type ReactNode, useEffect, useId, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { translate } from "../i18n/translate";
import { IconButton } from "./Button";
import { classes } from "./classes";
import { useEscape } from "./useEscape";
import "./Modal.css";

interface Props {
  title: string;
  /** Called for the close button, Escape and a press on the backdrop. */
  onClose(): void;
  role?: "dialog" | "alertdialog";
  className?: string;
  children: ReactNode;
}

export function Modal({ title, onClose, role = "dialog", className, children }: Props) {
  const dialog = useRef<HTMLDialogElement>(null);
  const titleId = useId();
  const [opener] = useState(document.activeElement);
  useEscape(onClose);

  useEffect(() => {
    if (!dialog.current?.contains(document.activeElement)) dialog.current?.focus();
    return () => {
      if (opener instanceof HTMLElement) opener.focus();
    };
  }, [opener]);

  function closeOnBackdrop(event: MouseEvent) {
    if (event.target === event.currentTarget) onClose();
  }

  // Not `showModal`: the top layer would cover the toasts that a dialog's own actions raise.
  return createPortal(
    <div className={classes("modal-backdrop", role === "alertdialog" && "alert")} onPointerDown={closeOnBackdrop}>
      <dialog
        ref={dialog}
        open
        className={classes("modal", className)}
        role={role}
        aria-modal
        aria-labelledby={titleId}
        tabIndex={-1}
        onKeyDown={keepFocusInside}
      >
        <header className="modal-header">
          <h2 id={titleId}>{title}</h2>
          {role === "dialog" && <IconButton icon={X} label={translate("关闭")} onClick={onClose} />}
        </header>
        <div className="modal-body">{children}</div>
      </dialog>
    </div>,
    document.body,
  );
}

/** The buttons at the foot of a dialog. */
export const ModalActions = ({ children }: { children: ReactNode }) => <div className="modal-actions">{children}</div>;

function keepFocusInside(event: KeyboardEvent<HTMLElement>) {
  if (event.key !== "Tab") return;
  const dialog = event.currentTarget;
  const stops = [...dialog.querySelectorAll<HTMLElement>(":enabled, a[href], summary, [tabindex]")].filter(
    (element) => element.tabIndex >= 0 && element.offsetParent !== null,
  );
  if (event.shiftKey) stops.reverse();
  if (event.target !== stops.at(-1) && event.target !== dialog) return;
  event.preventDefault();
  stops[0]?.focus();
}
