import { api } from "../bridge/api";
import { errorMessage, ignore } from "../bridge/errors";
import type { ShowPage } from "../bridge/records";

const freshForMs = 30 * 60_000;

export interface Preview {
  page?: ShowPage;
  updating?: boolean;
  failure?: string;
}

/** Shows the cached page at once, and reads the source again when that is missing or old. */
export async function loadPreview(input: string, show: (preview: Preview) => void) {
  const cached = (await api.cachedShow(input).catch(ignore)) ?? undefined;
  const updating = !cached || Date.now() - cached.fetchedAt > freshForMs;
  show({ page: cached, updating });
  if (!updating) return;
  try {
    show({ page: await api.previewShow(input) });
  } catch (error) {
    show(cached ? { page: cached } : { failure: errorMessage(error) });
  }
}
