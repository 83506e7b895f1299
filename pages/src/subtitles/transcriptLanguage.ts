import type { Transcript } from "../bridge/records";
import { hasIdeograph } from "../ui/text";

export const isMarkedChinese = ({ language }: Transcript) => /^zh/i.test(language);

export function needsTranslation(transcript: Transcript): boolean {
  if (transcript.language !== "auto") return !isMarkedChinese(transcript);
  return !transcript.segments.slice(0, 5).some(({ text }) => hasIdeograph(text));
}
