import { useEffect, useMemo } from "react";
import { createStore, useStore } from "zustand";
import { useShallow } from "zustand/shallow";
import { api } from "../bridge/api";
import { isChineseInterface, type Language, useLanguage } from "../i18n/language";
import { catalogueName, rowTitled } from "../state/catalogue";
import { shortTitle } from "../state/shortTitle";
import { isMostlyChinese, splitParagraphs, truncate } from "./text";

// A Chinese interface shows titles and descriptions in Chinese too. What the views ask for is gathered into few calls.

const firstBatchDelayMs = 50;
const nextBatchDelayMs = 60;
const batchSize = 60;
const mostParagraphs = 40;
const longestParagraph = 3000;

interface Wanted {
  target: Language;
  text: string;
}

const keyOf = ({ target, text }: Wanted) => `${target}|${text}`;

/** Null while a text is queued or on its way. One that failed is forgotten, and asked for again when next shown. */
const translations = createStore(() => new Map<string, string | null>());
const queue: Wanted[] = [];

function request(wanted: Wanted) {
  const known = translations.getState();
  if (known.has(keyOf(wanted))) return;
  known.set(keyOf(wanted), null);
  if (queue.push(wanted) === 1) setTimeout(drain, firstBatchDelayMs);
}

function drain() {
  const batch = queue.splice(0, batchSize);
  if (queue.length > 0) setTimeout(drain, nextBatchDelayMs);
  announce();
  for (const target of new Set(batch.map((wanted) => wanted.target)))
    fetchTranslations(
      batch.filter((each) => each.target === target).map(({ text }) => text),
      target,
    );
}

async function fetchTranslations(texts: string[], target: Language) {
  const answers = await api.translateTexts(texts, target).catch(() => []);
  const known = translations.getState();
  texts.forEach((text, index) => {
    const answer = answers[index];
    if (answer) known.set(keyOf({ target, text }), answer);
    else known.delete(keyOf({ target, text }));
  });
  announce();
}

const announce = () => translations.setState((known) => new Map(known), true);

/** Asks for the texts, and follows what is known of each. Keep the list stable. */
function useTranslations(texts: string[]) {
  const target = useLanguage();
  useEffect(() => {
    if (target.startsWith("zh")) for (const text of texts) request({ target, text });
  }, [target, texts]);
  return useStore(
    translations,
    useShallow((known) => texts.map((text) => known.get(keyOf({ target, text })))),
  );
}

const needsTranslation = (text: string) => text !== "" && !isMostlyChinese(text);

/** Undefined until it has arrived, and where it would say nothing new. */
export function useTitleTranslation(title: string): string | undefined {
  const text = title.trim();
  const [translation] = useTranslations(useMemo(() => (needsTranslation(text) ? [text] : []), [text]));
  return translation && translation !== text ? translation : undefined;
}

/** The first paragraphs of a longer text, given only once all of them have arrived. */
export function useParagraphTranslations(text: string, enabled: boolean) {
  const sources = useMemo(
    () =>
      enabled && needsTranslation(text)
        ? splitParagraphs(text)
            .slice(0, mostParagraphs)
            .map((paragraph) => truncate(paragraph, longestParagraph))
        : [],
    [text, enabled],
  );
  const known = useTranslations(sources);
  const complete = known.length > 0 && known.every((each) => typeof each === "string");
  return { paragraphs: complete ? known : undefined, fetching: known.includes(null) };
}

/** A person's name spelt out in ideographs is harder to recognise than the name itself. */
const transliteratedName = /^[\u4e00-\u9fff]{1,8}(·[\u4e00-\u9fff]{1,8})+$/;

interface ShowNames {
  source: string;
  chinese?: string;
}

/** The catalogue's Chinese name for a show, else the machine's. */
export function useShowNames(title: string): ShowNames {
  const source = shortTitle(title);
  const row = rowTitled(title);
  const machine = useTitleTranslation(row ? "" : source);
  const name = row && isChineseInterface() ? catalogueName(row) : machine;
  const helps = name !== source && !isMostlyChinese(source) && !transliteratedName.test(machine ?? "");
  return { source, chinese: helps ? name : undefined };
}
