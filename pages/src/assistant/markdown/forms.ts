import { rangePattern } from "./parse";

// An answer for places that don't read Markdown.

export const stampedForm = (text: string) =>
  text
    .replace(/\*\*(.+?)\*\*/g, "$1")
    .replace(/`([^`\n]+)`/g, "$1")
    .replace(/^#+ +/gm, "")
    .replace(/^([ \t]*)[-*] /gm, "$1• ")
    .replace(/\n{3,}/g, "\n\n")
    .trim();

export const plainForm = (text: string) =>
  stampedForm(text.replace(new RegExp(`[ \\t]*${rangePattern}`, "g"), "")).replace(/[ \t]+(?=[，。；、,.;])/g, "");

export const spokenForm = (text: string) =>
  text
    .replace(/\[([^\]\n]*)\]\([^)\n]*\)/g, "$1")
    .replace(/\[?\b\d{1,2}:\d{2}(?::\d{2})?\b\]?/g, "")
    .replace(/^#+ *|[*_`>]/gm, "")
    .replace(/^[ \t]*[-+] /gm, "")
    .replace(/\s*\n\s*/g, "\n")
    .trim();
