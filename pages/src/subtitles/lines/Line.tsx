import { type KeyboardEvent, type MouseEvent, memo } from "react";
import type { Segment } from "../../bridge/records";
import { isCurrent, seekTo } from "../../player/playback";
import type { SubtitleMode } from "../../state/settings";
import { classes } from "../../ui/classes";
import { formatClock } from "../../ui/format";
import { shownIn } from "../displayMode";
import { SubtitleText } from "../SubtitleText";
import "./Line.css";

interface Props {
  episodeId: string;
  segment: Segment;
  mode: SubtitleMode;
  active: boolean;
  translation?: string | null;
  /** Its translation is still to come. */
  pending?: boolean;
  query?: string;
  hit?: boolean;
  /** More is being recognised after it. */
  newest?: boolean;
}

export const Line = memo(function Line(props: Props) {
  const { episodeId, segment, mode, active, query, hit, newest } = props;
  const pending = props.pending && mode !== "original";
  const { translation, original } = shownIn(mode, {
    translation: props.translation,
    original: pending && mode === "translation" ? undefined : segment.text,
  });
  const clock = formatClock(segment.start);

  function seek() {
    if (isCurrent(episodeId)) seekTo(segment.start);
  }

  function seekUnlessSelecting({ currentTarget }: MouseEvent) {
    const selection = getSelection();
    if (selection?.isCollapsed || !selection?.containsNode(currentTarget, true)) seek();
  }

  function seekOnEnter({ key }: KeyboardEvent) {
    if (key === "Enter") seek();
  }

  return (
    // biome-ignore lint/a11y/useSemanticElements: the text of a real button cannot be selected
    <div
      className={classes("line", active && "active", newest && "newest")}
      role="button"
      tabIndex={0}
      data-clock={clock}
      data-active={active || undefined}
      data-hit={hit || undefined}
      onClick={seekUnlessSelecting}
      onKeyDown={seekOnEnter}
    >
      <time>{clock}</time>
      <div className="line-texts">
        {pending && <span className="line-pending" />}
        <SubtitleText className="line-translation" text={translation} query={query} lang="zh-Hans" />
        <SubtitleText className="line-original" text={original} query={query} />
      </div>
    </div>
  );
});
