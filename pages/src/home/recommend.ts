import type { Episode, Show } from "../bridge/records";
import { subscribedTest } from "../state/catalogue";
import type { CatalogueRow, Category } from "../state/catalogueRows";
import { normalizeLink } from "../state/links";

export interface Listening {
  shows: Show[];
  recent: Episode[];
  favorites: Episode[];
  saved: Episode[];
}

export interface Recommendation {
  row: CatalogueRow;
  /** The title of the show that suggested it. */
  because?: string;
}

interface Interest {
  title: string;
  weight: number;
  topics: Category[];
  timesGivenAsReason: number;
}

const mostRecommendations = 6;
const deepBonus = 0.5;

/** The catalogue's rows that share most topics with what the user listens to. */
export function recommend(listening: Listening, rows: CatalogueRow[]): Recommendation[] {
  const isSubscribed = subscribedTest(listening.shows);
  const candidates = rows.filter((row) => !isSubscribed(row));
  const interests = interestsOf(listening, rows);
  if (interests.length === 0) {
    return candidates
      .filter((row) => row.deep)
      .slice(0, mostRecommendations)
      .map((row) => ({ row }));
  }

  const scoreOf = (row: CatalogueRow) =>
    interests.reduce((sum, interest) => sum + interest.weight * sharedTopics(interest, row), row.deep ? deepBonus : 0);
  return candidates
    .map((row) => ({ row, score: scoreOf(row) }))
    .filter(({ score }) => score > deepBonus)
    .sort((first, second) => second.score - first.score)
    .slice(0, mostRecommendations)
    .map(({ row }) => ({ row, because: takeReason(row, interests) }));
}

const sharedTopics = ({ topics }: Interest, row: CatalogueRow) =>
  topics.filter((topic) => row.topics.includes(topic)).length;

/** Among equally fitting shows the reasons take turns, so that the list does not repeat one name. */
function takeReason(row: CatalogueRow, interests: Interest[]) {
  const [best] = interests.toSorted(
    (first, second) =>
      sharedTopics(second, row) - sharedTopics(first, row) ||
      first.timesGivenAsReason - second.timesGivenAsReason ||
      second.weight - first.weight,
  );
  if (best) best.timesGivenAsReason++;
  return best?.title;
}

function interestsOf(listening: Listening, rows: CatalogueRow[]): Interest[] {
  const feeds = new Map(listening.shows.map(({ title, feedUrl }) => [title, normalizeLink(feedUrl)]));
  const known = rows.map((row) => ({ row, link: normalizeLink(row.input), key: keyOf(row.title) }));
  return [...weightsByTitle(listening)].flatMap(([title, weight]) => {
    const feed = feeds.get(title);
    const titleKey = keyOf(title);
    const found = known.find(
      ({ row, link, key }) =>
        (feed && link.includes(feed)) || key === titleKey || row.by === title || row.channel === title,
    );
    return found ? { title, weight, topics: found.row.topics, timesGivenAsReason: 0 } : [];
  });
}

const keyOf = (title: string) =>
  title
    .replace(/[|｜:：].*/s, "")
    .trim()
    .toLowerCase();

function weightsByTitle({ shows, recent, favorites, saved }: Listening) {
  const weights = new Map<string, number>();
  function add(title: string | null, weight: number) {
    if (title) weights.set(title, (weights.get(title) ?? 0) + weight);
  }
  for (const { title } of shows) add(title, 1);
  for (const { showTitle, progress } of recent.slice(0, 30)) if (progress > 60) add(showTitle, 2);
  for (const { showTitle } of favorites) add(showTitle, 2);
  for (const { showTitle } of saved) add(showTitle, 1.5);
  return weights;
}
