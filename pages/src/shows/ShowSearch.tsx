import { X } from "lucide-react";
import { useCallback, useEffect, useRef } from "react";
import { api } from "../bridge/api";
import type { SearchHit } from "../bridge/records";
import { translate } from "../i18n/translate";
import { IconButton } from "../ui/Button";
import { EmptyState } from "../ui/EmptyState";
import { joinFacts } from "../ui/format";
import { useLatestAnswer } from "../ui/useAnswer";
import { useSettled } from "../ui/useSettled";
import { EpisodeRow } from "./EpisodeRow";
import { SearchField } from "./SearchField";

const typingPauseMs = 180;

interface Found {
  query: string;
  hits: SearchHit[];
}

/** Undefined while the field is empty or its first search is still running. */
export function useShowSearch(showId: string, text: string): Found | undefined {
  const query = useSettled(text.trim(), typingPauseMs);
  const found = useLatestAnswer(
    useCallback(async () => {
      if (!query) return undefined;
      const hits = await api.searchShow(showId, query).catch(() => []);
      return { query, hits };
    }, [showId, query]),
  );
  return text.trim() ? found : undefined;
}

export function ShowSearchField({ text, onChange }: { text: string; onChange(text: string): void }) {
  const field = useRef<HTMLInputElement>(null);

  useEffect(() => {
    function focusOnFind(event: KeyboardEvent) {
      const isFind = (event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "f";
      if (!isFind || document.querySelector("dialog")) return;
      event.preventDefault();
      field.current?.focus();
      field.current?.select();
    }
    window.addEventListener("keydown", focusOnFind);
    return () => window.removeEventListener("keydown", focusOnFind);
  }, []);

  return (
    <SearchField
      ref={field}
      className="show-search"
      value={text}
      placeholder={translate("搜索本节目（⌘F）")}
      aria-label={translate("搜索本节目的单集、简介和字幕")}
      onChange={onChange}
    >
      {text && <IconButton small icon={X} label={translate("清除搜索")} onClick={() => onChange("")} />}
    </SearchField>
  );
}

export function ShowSearchResults({ query, hits }: Found) {
  if (hits.length === 0) {
    return (
      <EmptyState
        drawing="magnifier"
        title={translate("没有找到「{q}」", { q: query })}
        note={translate("搜索范围是标题、简介和已有字幕的单集")}
      />
    );
  }
  const terms = query.split(/\s+/);
  return (
    <>
      <p className="show-search-summary muted">
        {joinFacts(
          translate("找到 {n} 集", { n: hits.length }),
          hits.some(({ time }) => time !== null) && translate("点字幕匹配会从那一句开始播放"),
        )}
      </p>
      {hits.map((hit) => (
        <EpisodeRow key={hit.episode.id} episode={hit.episode} hit={hit} terms={terms} />
      ))}
    </>
  );
}
