interface Listened {
  seconds: number;
}

export const secondsOf = (items: Listened[]) => items.reduce((sum, { seconds }) => sum + seconds, 0);

export function secondsBy<Item extends Listened, Key>(items: Item[], keyOf: (item: Item) => Key): Map<Key, number> {
  const sums = new Map<Key, number>();
  for (const item of items) {
    const key = keyOf(item);
    sums.set(key, (sums.get(key) ?? 0) + item.seconds);
  }
  return sums;
}

export const largestFirst = <Key>(sums: Map<Key, number>) =>
  [...sums].map(([name, seconds]) => ({ name, seconds })).sort((first, second) => second.seconds - first.seconds);

/** The item with the highest score, the first of several. */
export const best = <Item>(items: Item[], score: (item: Item) => number) =>
  items.reduce<Item | undefined>(
    (leader, item) => (leader === undefined || score(item) > score(leader) ? item : leader),
    undefined,
  );
