import type { ReactNode } from "react";
import { translateWithContext } from "../i18n/translate";
import { actionGroups, actions } from "./actions";
import type { ActionId } from "./bindings";
import "./shortcuts.css";

/** The given actions under the headings of their groups. */
export function ShortcutGroups({ shown, row }: { shown: ActionId[]; row(action: ActionId): ReactNode }) {
  return actionGroups.map((group) => {
    const members = shown.filter((action) => actions[action].group === group);
    return (
      members.length > 0 && (
        <section key={group} className="shortcut-group">
          <h3 className="section-title">{translateWithContext("heading", group)}</h3>
          {members.map((action) => (
            <div key={action} className="shortcut-row" data-action={action}>
              {row(action)}
            </div>
          ))}
        </section>
      )
    );
  });
}
