import { type KeyboardEvent, type MouseEvent, memo } from "react";
import type { Segment } from "../../bridge/records";
import { escapeForPattern } from "../../i18n/messages";
import { isCurrent, seekTo } from "../../player/playback";
import type { SubtitleMode } from "../../state/settings";
import { classes } from "../../ui/classes";
import { formatClock } from "../../ui/format";
import { shownIn } from "../displayMode";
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
    if (selection?.isCollapsed || !selection?.containsNode(currentTarget, true))
      seek();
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
        {translation && (
          <p className="line-translation" lang="zh-Hans">
            {marked(translation, query)}
          </p>
        )}
        {original && <p className="line-original">{marked(original, query)}</p>}
      </div>
    </div>
  );
});

function marked(text: string, query?: string) {
  const match = query && new RegExp(escapeForPattern(query), "i").exec(text);
  if (!match) return text;
  return (
    <>
      {text.slice(0, match.index)}
      <mark>{match[0]}</mark>
      {text.slice(match.index + match[0].length)}
    </>
  );
}
