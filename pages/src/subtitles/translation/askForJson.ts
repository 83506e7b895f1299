import { llmRequest } from "../../bridge/llmRequest";
import type { Provider } from "../../bridge/records";

interface Question {
  system: string;
  material: object;
  maxTokens: number;
  signal: AbortSignal;
}

/** Resolves with the model's raw answer, which is JSON only if it did as it was told. */
export const askForJson = (provider: Provider, { material, ...question }: Question) =>
  llmRequest({
    ...question,
    provider,
    messages: [{ role: "user", content: JSON.stringify(material) }],
    jsonMode: provider.protocol === "openai",
  });
