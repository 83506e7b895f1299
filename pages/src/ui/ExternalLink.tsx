import type { ComponentProps } from "react";
import { desktop } from "../bridge/desktop";
import { notifyError } from "../state/toast";

/** Opens an address in the system's browser. */
export const openLink = (url: string) => desktop.openUrl(url).catch(notifyError);

/** The window opens a link with this target in the system's browser. Give it web addresses only. */
export const ExternalLink = (props: ComponentProps<"a">) => <a target="_blank" rel="noreferrer" {...props} />;
