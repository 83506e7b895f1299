import type { ComponentProps, ReactNode } from "react";
import { Disclosure } from "../ui/Disclosure";
import { Select } from "../ui/Field";
import "./SettingRow.css";

export const SettingGroup = ({ title, children }: { title: string; children: ReactNode }) => (
  <section className="setting-group">
    <h3 className="section-title">{title}</h3>
    {children}
  </section>
);

interface RowProps {
  label: string;
  note?: string;
  children: ReactNode;
}

/** What is set on the left, its controls on the right. */
export const SettingRow = ({ label, note, children }: RowProps) => (
  <div className="setting-row">
    <div className="setting-label">
      {label}
      {note && <p className="hint">{note}</p>}
    </div>
    {children}
  </div>
);

export const SelectRow = (props: ComponentProps<typeof Select<string>>) => (
  <SettingRow label={props.label}>
    <Select {...props} />
  </SettingRow>
);

export const ExpandingRow = ({ label, note, children }: RowProps) => (
  <Disclosure
    className="expanding-row"
    label={
      <>
        <span className="setting-label">{label}</span>
        <span className="hint">{note}</span>
      </>
    }
  >
    <div className="expanded-row">{children}</div>
  </Disclosure>
);
