import type { ComponentProps } from "react";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { EmptyState } from "../ui/EmptyState";
import { Skeleton } from "../ui/Loading";
import { NightNote } from "../ui/NightNote";
import { groupByDate } from "./dateGroups";
import { EpisodeRow } from "./EpisodeRow";
import "./EpisodeList.css";

interface Props {
  /** Undefined while they are loading. */
  episodes: Episode[] | undefined;
  withShowName?: boolean;
}

export function EpisodeList({ episodes, withShowName }: Props) {
  if (!episodes) return <SkeletonRows />;
  if (episodes.length === 0) {
    return (
      <EmptyList drawing="tray" title={translate("这里还没有内容")} note={translate("新的内容到了，会出现在这里")} />
    );
  }
  return episodes.map((episode) => <EpisodeRow key={episode.id} episode={episode} withShowName={withShowName} />);
}

/** The list with a heading for each day, week or month. */
export function GroupedFeed({ episodes, withShowName }: Props) {
  if (!episodes?.length) return <EpisodeList episodes={episodes} />;
  return groupByDate(episodes).map((group, index) => (
    <section key={index} className="feed-group">
      <h3>{group.label}</h3>
      <EpisodeList episodes={group.episodes} withShowName={withShowName} />
    </section>
  ));
}

const skeletonWidths = ["62%", "48%", "70%", "55%", "66%", "42%"];

export function SkeletonRows() {
  return (
    <div className="skeleton-rows" role="status" aria-label={translate("正在加载")}>
      {skeletonWidths.map((width) => (
        <div key={width} className="skeleton-row">
          <Skeleton width={64} height={64} borderRadius={8} />
          <div>
            <Skeleton width={110} height={10} />
            <Skeleton width={width} />
          </div>
        </div>
      ))}
    </div>
  );
}

/** An empty state that, in the small hours, also suggests going to bed. */
export function EmptyList({ children, ...rest }: ComponentProps<typeof EmptyState>) {
  return (
    <EmptyState {...rest}>
      {children}
      <NightNote />
    </EmptyState>
  );
}
