/** In the order of their first appearance. */
export const unique = <Item>(items: Item[]) => [...new Set(items)];

/** The last group may be smaller. */
export const inGroupsOf = <Item>(size: number, items: Item[]): Item[][] =>
  Array.from({ length: Math.ceil(items.length / size) }, (_, group) => items.slice(group * size, (group + 1) * size));
