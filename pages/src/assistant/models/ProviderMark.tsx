import { translate } from "../../i18n/translate";
import type { ProviderEntry } from "../../state/providers";
import { brandImages } from "./brandImages";
import { initialsOf } from "./names";
import "./ProviderMark.css";

export function ProviderMark({ provider, size = 28 }: { provider: Pick<ProviderEntry, "id" | "name">; size?: number }) {
  const image = brandImages[provider.id];
  return (
    <span className="provider-mark" style={{ "--size": `${size}px` }} aria-hidden>
      {image ? (
        // biome-ignore lint/security/noDangerouslySetInnerHtml: our own drawings, inline so that they take the theme's colour
        <span dangerouslySetInnerHTML={{ __html: image }} />
      ) : (
        initialsOf(translate(provider.name))
      )}
    </span>
  );
}
