import type { ProviderEntry } from "../../state/providers";

export interface Limits {
  /** The size of a batch. */
  lines: number;
  characters: number;
  /** How many neighbouring segments a model is shown. */
  before: number;
  after: number;
  /** How many batches run at once. */
  parallel: { start: number; maximum: number };
}

const usual = { lines: 24, characters: 2600, before: 3, after: 2 };
const roomy = { lines: 30, characters: 3000, before: 4, after: 2 };
const small = { lines: 10, characters: 1000, before: 2, after: 1 };
const large = { lines: 40, characters: 4000, before: 4, after: 2 };

/** Without a provider, those of the public endpoint. */
export function limitsFor(provider?: ProviderEntry): Limits {
  if (!provider) return { ...usual, parallel: { start: 2, maximum: 2 } };
  if (provider.group === "local") return { ...small, parallel: { start: 1, maximum: 1 } };
  if (provider.protocol === "cli") return { ...large, parallel: { start: 2, maximum: 2 } };
  if (provider.protocol === "anthropic") return { ...roomy, parallel: { start: 2, maximum: 4 } };
  if (/deepseek/i.test(`${provider.id} ${provider.baseUrl}`)) return { ...roomy, parallel: { start: 4, maximum: 6 } };
  return { ...usual, parallel: { start: 3, maximum: 6 } };
}
