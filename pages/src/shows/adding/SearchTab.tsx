import { type ReactNode, type SubmitEvent, useState } from "react";
import { translate } from "../../i18n/translate";
import { isLink } from "../../state/links";
import { Button } from "../../ui/Button";
import { Spinner } from "../../ui/Loading";
import { DirectoryResults } from "../DirectoryResults";
import { isFollowed, useDirectorySearch } from "../directory";
import { SearchField } from "../SearchField";
import type { Subscribing } from "../subscribe";

const mostResults = 12;

export function SearchTab({ subscribing, failureLine }: { subscribing: Subscribing; failureLine: ReactNode }) {
  const [text, setText] = useState("");
  const { results, searching } = useDirectorySearch(text, mostResults);

  function submit(event: SubmitEvent) {
    event.preventDefault();
    const first = searching ? undefined : results?.[0];
    if (isLink(text)) subscribing.start(text);
    else if (first && !isFollowed(first)) subscribing.start(first.feedUrl);
  }

  return (
    <form className="add-tab" onSubmit={submit}>
      <SearchField
        autoFocus
        value={text}
        placeholder={translate("节目名，比如 Acquired、硅谷101")}
        aria-label={translate("搜索节目")}
        onChange={setText}
      >
        {searching && <Spinner size={15} />}
      </SearchField>
      {failureLine}
      <div className="add-results">
        {!text.trim() && (
          <p className="directory-note">
            {translate("搜索 Apple Podcasts 上的节目，中英文名都可以。YouTube 频道或小宇宙请用「链接或 RSS」。")}
          </p>
        )}
        {isLink(text) && (
          <div className="add-detected-link">
            {translate("这是一个链接，回车直接添加")}
            <Button small type="submit" variant="primary" busy={subscribing.pending !== undefined}>
              {translate("添加")}
            </Button>
          </div>
        )}
        {results && (
          <DirectoryResults
            results={results}
            subscribing={subscribing}
            whenEmpty={translate("没有找到，换个关键词，或者用「链接或 RSS」添加")}
          />
        )}
      </div>
    </form>
  );
}
