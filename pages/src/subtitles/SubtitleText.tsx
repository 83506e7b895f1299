import { escapeForPattern } from "../i18n/messages";
import { classes } from "../ui/classes";
import { hasIdeograph } from "../ui/text";
import "./SubtitleText.css";

interface Props {
  text?: string | null;
  className: string;
  lang?: string;
  /** Its first occurrence is marked. */
  query?: string;
}

/** A subtitle's words, set for their own script whatever the interface language. */
export function SubtitleText({ text, className, lang, query }: Props) {
  if (!text) return null;
  const script = hasIdeograph(text) ? "subtitle-cjk" : "subtitle-western";
  return (
    <p className={classes(className, script)} lang={lang}>
      {marked(text, query)}
    </p>
  );
}

function marked(text: string, query?: string) {
  const match = query && new RegExp(escapeForPattern(query), "i").exec(text);
  if (!match) return text;
  return (
    <>
      {text.slice(0, match.index)}
      <mark>{match[0]}</mark>
      {text.slice(match.index + match[0].length)}
    </>
  );
}
