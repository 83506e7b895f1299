import type { StandIn } from "../support/standIn";

export interface Listing {
  title: string;
  author: string;
  feedUrl: string;
}

/** Plays the podcast directory, which finds the listings whose title holds the search term. */
export function serveDirectory(outside: StandIn, listings: Listing[]): void {
  outside.on("itunes.apple.com/search", ({ url }, response) => {
    const term = url.searchParams.get("term")?.toLowerCase() ?? "";
    const results = listings
      .filter(({ title }) => title.toLowerCase().includes(term))
      .map(({ title, author, feedUrl }) => ({ collectionName: title, artistName: author, feedUrl }));
    response.end(JSON.stringify({ results }));
  });
}
