import { escapeForPattern } from "../i18n/messages";

/** The text with every occurrence of the terms marked, whatever their case. */
export function Highlight({ text, terms }: { text: string; terms: string[] }) {
  const patterns = terms.filter(Boolean).map(escapeForPattern);
  if (patterns.length === 0) return text;
  const pieces = text.split(new RegExp(`(${patterns.join("|")})`, "i"));
  return pieces.map((piece, index) => (index % 2 === 1 ? <mark key={index}>{piece}</mark> : piece));
}
