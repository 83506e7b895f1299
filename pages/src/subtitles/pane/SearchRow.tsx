import { Search, X } from "lucide-react";
import { type KeyboardEvent, useEffect } from "react";
import { translate } from "../../i18n/translate";
import { IconButton } from "../../ui/Button";
import { isComposing } from "../../ui/keyboard";
import { useEscape } from "../../ui/useEscape";
import type { LineSearch } from "./useLineSearch";
import "./SearchRow.css";

export function SearchRow({ search }: { search: LineSearch }) {
  const { input, query, hits, place } = search;
  useEscape(search.close);
  useEffect(() => input.current?.focus(), [input]);

  function stepOnEnter(event: KeyboardEvent) {
    if (event.key === "Enter" && !isComposing(event.nativeEvent)) search.step(event.shiftKey ? -1 : 1);
  }

  return (
    <search className="transcript-search">
      <Search size={14} />
      <input
        ref={input}
        value={query}
        placeholder={translate("搜索中文或原文")}
        spellCheck={false}
        onChange={(event) => search.change(event.target.value)}
        onKeyDown={stepOnEnter}
      />
      {query && <output>{hits.length > 0 ? `${place + 1}/${hits.length}` : translate("无结果")}</output>}
      <IconButton small icon={X} label={translate("关闭搜索")} onClick={search.close} />
    </search>
  );
}
