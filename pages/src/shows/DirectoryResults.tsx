import type { PodcastSearchResult } from "../bridge/records";
import { translate } from "../i18n/translate";
import { useApp } from "../state/appStore";
import { Button } from "../ui/Button";
import { Cover } from "../ui/Cover";
import { isFollowed } from "./directory";
import type { Subscribing } from "./subscribe";
import { TranslatedTitle } from "./TranslatedTitle";
import "./DirectoryResults.css";

export function DirectoryResults({
  results,
  subscribing,
  whenEmpty,
}: {
  results: PodcastSearchResult[];
  subscribing: Subscribing;
  whenEmpty: string;
}) {
  if (results.length === 0) return <p className="directory-note">{whenEmpty}</p>;
  return results.map((result, index) => <Result key={index} result={result} subscribing={subscribing} />);
}

function Result({
  result,
  subscribing: { pending, start },
}: {
  result: PodcastSearchResult;
  subscribing: Subscribing;
}) {
  const followed = useApp((state) => isFollowed(result, state));
  return (
    <div className="directory-result">
      <Cover src={result.cover} title={result.title} size={44} />
      <div>
        <TranslatedTitle title={result.title} />
        <small className="ellipsis muted">{result.author}</small>
      </div>
      {followed ? (
        <small className="muted">{translate("已订阅")}</small>
      ) : (
        <Button
          small
          busy={pending === result.feedUrl}
          disabled={pending !== undefined}
          onClick={() => start(result.feedUrl)}
        >
          {translate("订阅")}
        </Button>
      )}
    </div>
  );
}
