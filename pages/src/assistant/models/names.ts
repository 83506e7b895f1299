import { translate } from "../../i18n/translate";
import type { ProviderEntry } from "../../state/providers";
import { joinFacts } from "../../ui/format";

/** Gateways put the vendor in front of a model's id. */
export const shortModelName = (model: string) => model.slice(model.lastIndexOf("/") + 1);

/** Says who wrote an answer. */
export const modelLabel = ({ name, model }: ProviderEntry) => joinFacts(translate(name), shortModelName(model));

export const initialsOf = (name: string) =>
  name
    .replace(/[（(].*/, "")
    .trim()
    .split(/\s+/, 2)
    .map(([first]) => first)
    .join("")
    .toUpperCase();
