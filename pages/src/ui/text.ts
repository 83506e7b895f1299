/** Cuts to a number of characters, never through one. */
export const truncate = (text: string, length: number) =>
  text.length <= length ? text : [...text].slice(0, length).join("");

export const hasIdeograph = (text: string) => /[\u4e00-\u9fff]/.test(text);

export function isMostlyChinese(text: string): boolean {
  const ideographs = text.match(/[\u3400-\u9fff]/g)?.length ?? 0;
  return ideographs > 0 && ideographs * 4 >= text.replace(/\s/g, "").length;
}

/** Notes and descriptions without their markup. The parsed document is inert: it runs and loads nothing. */
export function plainText(html: string): string {
  const withBreaks = html.replace(/<br\s*\/?>|<\/(?:li|div)>/gi, "\n").replace(/<\/(?:p|h[1-6])>/gi, "\n\n");
  const { body } = new DOMParser().parseFromString(withBreaks, "text/html");
  for (const element of body.querySelectorAll("script, style")) element.remove();
  return body.textContent.replace(/\n(?:[^\S\n]*\n){2,}/g, "\n\n").trim();
}

export function splitParagraphs(text: string): string[] {
  return text
    .split(/\n\s*\n/)
    .map((paragraph) => paragraph.trim())
    .filter(Boolean);
}
