import { useCallback } from "react";
import { api } from "../bridge/api";
import type { PodcastSearchResult } from "../bridge/records";
import { appStore } from "../state/appStore";
import { isLink } from "../state/links";
import { hasIdeograph } from "../ui/text";
import { useLatestAnswer } from "../ui/useAnswer";
import { useSettled } from "../ui/useSettled";

const typingPauseMs = 300;

interface DirectorySearch {
  /** Undefined for a link, an empty text and before the first answer. */
  results?: PodcastSearchResult[];
  /** The results, if any, are still those of an earlier text. */
  searching: boolean;
}

/** Searches the podcast directory as the user types. */
export function useDirectorySearch(text: string, limit: number): DirectorySearch {
  const typed = isLink(text) ? "" : text.trim();
  const term = useSettled(typed, typingPauseMs);
  const found = useLatestAnswer(
    useCallback(async () => {
      if (!term) return undefined;
      const results = await api.searchPodcasts(term, hasIdeograph(term) ? "CN" : "US").catch(() => []);
      return { term, results: results.slice(0, limit) };
    }, [term, limit]),
  );
  return typed ? { results: found?.results, searching: found?.term !== typed } : { searching: false };
}

export const isFollowed = ({ feedUrl }: PodcastSearchResult, { shows } = appStore.getState()) =>
  shows.some((show) => show.feedUrl === feedUrl);
