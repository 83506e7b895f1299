import { useApp } from "../../state/appStore";
import { activeLine } from "../activeLine";
import { useEntry } from "../transcriptStore";
import { Caption } from "./Caption";
import { captionRows } from "./chunks";
import "./AudioSubtitles.css";

/** The large caption under an audio episode's cover. */
export function AudioSubtitles({ episodeId }: { episodeId: string }) {
  const segments = useEntry("transcripts", episodeId)?.segments ?? [];
  const items = useEntry("translations", episodeId)?.items ?? [];
  const time = useApp((state) => (state.current?.id === episodeId ? state.time : 0));
  const line = Math.max(0, activeLine(segments, time));
  const { now, next } = captionRows(segments, items, line, time);
  if (!now) return null;
  return (
    <div className="asub">
      <Caption key={now.key} className="asub-line now" wording={now} />
      <div className="asub-preview" aria-hidden>
        {next && <Caption key={next.key} className="asub-line next" wording={next} />}
      </div>
    </div>
  );
}
