import { ChevronLeft, CornerDownLeft } from "lucide-react";
import { type SubmitEvent, useState } from "react";
import { deferText, translate } from "../i18n/translate";
import { DirectoryResults } from "../shows/DirectoryResults";
import { useDirectorySearch } from "../shows/directory";
import { SearchField } from "../shows/SearchField";
import { openSubscribed, useSubscribing } from "../shows/subscribe";
import { useApp } from "../state/appStore";
import { isLink } from "../state/links";
import { back } from "../state/navigation";
import { IconButton } from "../ui/Button";
import { Spinner } from "../ui/Loading";
import { useSettled } from "../ui/useSettled";
import "./TopBar.css";

const hints = [
  deferText("粘贴 YouTube / 小宇宙 / 播客链接，或搜索节目名"),
  deferText("试试搜索「Acquired」"),
  deferText("粘贴一个 YouTube 视频链接，直接看双语字幕"),
];
const hint = hints[Math.floor(Math.random() * hints.length)] ?? "";

const mostResults = 8;
const closeAfterBlurMs = 150;

export function TopBar() {
  const hasHistory = useApp(({ history }) => history.length > 0);
  return (
    <header className="top-bar" data-drag-region>
      <IconButton icon={ChevronLeft} label={translate("返回")} disabled={!hasHistory} onClick={back} />
      <SearchOrPaste />
    </header>
  );
}

function SearchOrPaste() {
  const [text, setText] = useState("");
  const [focused, setFocused] = useState(false);
  const open = useSettled(focused, closeAfterBlurMs) || focused;
  const { results, searching } = useDirectorySearch(text, mostResults);
  const subscribing = useSubscribing((result) => {
    setText("");
    openSubscribed(result);
  });
  const busy = searching || subscribing.pending !== undefined;

  function submit(event: SubmitEvent) {
    event.preventDefault();
    const input = isLink(text) ? text : results?.[0]?.feedUrl;
    if (input && !busy) subscribing.start(input);
  }

  return (
    <form className="top-search" onSubmit={submit} onFocus={() => setFocused(true)} onBlur={() => setFocused(false)}>
      <SearchField value={text} placeholder={translate(hint)} aria-label={translate("搜索节目")} onChange={setText}>
        {busy && <Spinner size={15} />}
        {!busy && isLink(text) && (
          <span className="badge accent">
            <CornerDownLeft size={12} />
            {translate("回车订阅")}
          </span>
        )}
        {!focused && !text && <kbd title={translate("按 ⌘L 搜索")}>{translate("⌘L")}</kbd>}
      </SearchField>
      {open && results && (
        // A press inside keeps the focus in the field: the list would otherwise close under a slow click.
        <div className="top-results" onPointerDown={(event) => event.preventDefault()}>
          <DirectoryResults
            results={results}
            subscribing={subscribing}
            whenEmpty={translate("没有找到，换个关键词试试")}
          />
        </div>
      )}
    </form>
  );
}
