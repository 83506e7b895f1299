import { Check, Plus } from "lucide-react";
import { translate } from "../i18n/translate";
import { catalogueName } from "../state/catalogue";
import type { CatalogueRow } from "../state/catalogueRows";
import { IconButton } from "../ui/Button";
import type { Subscribing } from "./subscribe";
import "./CatalogueButton.css";

interface Props {
  row: CatalogueRow;
  subscribed: boolean;
  subscribing: Subscribing;
}

/** Subscribes a catalogue row, or marks it as subscribed. */
export function CatalogueButton({ row, subscribed, subscribing }: Props) {
  if (subscribed) {
    const label = translate("已订阅");
    return (
      <span className="catalogue-done" role="img" title={label} aria-label={label}>
        <Check size={17} />
      </span>
    );
  }
  return (
    <IconButton
      icon={Plus}
      className="catalogue-add"
      label={translate("订阅")}
      busy={subscribing.pending === row.input}
      disabled={subscribing.pending !== undefined}
      onClick={() => subscribing.start(row.input, catalogueName(row))}
    />
  );
}
