/** In the order of their first appearance. */
export const unique = <Item>(items: Item[]) => [...new Set(items)];
