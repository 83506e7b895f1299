import { deepReadSite, hasMakerServices } from "../bridge/addresses";
import type { Show } from "../bridge/records";
import { isChineseInterface } from "../i18n/language";
import { translate } from "../i18n/translate";
import { type CatalogueRow, publicRows } from "./catalogueRows";
import { isSameLink, normalizeLink } from "./links";
import { shortTitle } from "./shortTitle";

/** The shows of which the maker publishes an edition, each on a site named after its row. */
const deepReadIds = ["dwarkesh", "lex-fridman", "latent-space", "acquired"];

const deepRows = publicRows
  .filter(({ id }) => hasMakerServices && deepReadIds.includes(id))
  .map(
    (row): CatalogueRow => ({
      ...row,
      id: `${row.id}-deep`,
      input: deepReadSite(row.id),
      topics: ["柏岩精读", ...row.topics],
      deep: true,
    }),
  );

/** The shows that we suggest to a new listener. */
export const catalogue = [...deepRows, ...publicRows];

export const catalogueName = (row: CatalogueRow) => (isChineseInterface() ? translate(row.zh) : row.title);

/** The show's own title, where `catalogueName` gives another. */
export const originalTitle = (row: CatalogueRow) =>
  isChineseInterface() && row.zh !== row.title ? row.title : undefined;

export const catalogueSubline = (row: CatalogueRow) => originalTitle(row) ?? translate(row.by);

/** Lists look a row up for each of their hundreds of titles, so the names are indexed. The first row wins. */
function finderOf(rows: CatalogueRow[], namesOf: (row: CatalogueRow) => (string | undefined)[]) {
  const index = new Map(rows.toReversed().flatMap((row) => namesOf(row).map((name) => [name, row])));
  return (title: string) => index.get(title) ?? index.get(shortTitle(title));
}

const titlesOf = ({ title }: CatalogueRow) => [title, shortTitle(title)];

export const rowTitled = finderOf(catalogue, titlesOf);

export const deepRowFor = finderOf(deepRows, titlesOf);

/** A show's YouTube channel often goes by its host's name. */
const rowKnownAs = finderOf(catalogue, (row) => [...titlesOf(row), row.by, row.channel]);

export const rowLinkedTo = (link: string) => catalogue.find((row) => isSameLink(row.input, link));

/** A show's name for running text. */
export function displayShowName(title: string): string {
  const row = isChineseInterface() && rowKnownAs(title);
  return row ? translate(row.zh) : shortTitle(title);
}

/** Prepares the test for a list of subscriptions. A deep-read edition shares its title with the show, so only its link counts. */
export function subscribedTest(shows: Show[]): (row: CatalogueRow) => boolean {
  const links = new Set(shows.map((show) => normalizeLink(show.feedUrl)));
  const titles = new Set(shows.flatMap(({ title }) => [title, shortTitle(title)]));
  return (row) =>
    links.has(normalizeLink(row.input)) ||
    (!row.deep && [...titlesOf(row), row.channel].some((name) => name && titles.has(name)));
}

/** The deep-read editions of shows that the user follows in neither form. */
export function unfollowedDeepRows(shows: Show[]): CatalogueRow[] {
  const isSubscribed = subscribedTest(shows);
  const followed = new Set(shows.map(({ title }) => deepRowFor(title)));
  return deepRows.filter((row) => !isSubscribed(row) && !followed.has(row));
}
