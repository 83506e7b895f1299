import type { ReactNode } from "react";
import { ProviderMark } from "../../assistant/models/ProviderMark";
import type { ProviderEntry } from "../../state/providers";

/** The top of the detail pane: whose settings these are. */
export const DetailHead = ({
  provider,
  title,
  note,
}: {
  provider: ProviderEntry;
  title: ReactNode;
  note: ReactNode;
}) => (
  <header className="detail-head">
    <ProviderMark provider={provider} size={36} />
    <div>
      <h3>{title}</h3>
      <p className="hint">{note}</p>
    </div>
  </header>
);
