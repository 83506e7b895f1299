import { useApp } from "../../state/appStore";
import { activeLine } from "../activeLine";
import { useEntry } from "../transcriptStore";
import { Caption } from "./Caption";
import { chunkAt, shareOfLine } from "./chunks";
import "./SubtitleOverlay.css";

const lingerSeconds = 1.5;

/** The caption over a video. */
export function SubtitleOverlay({ episodeId }: { episodeId: string }) {
  const segments = useEntry("transcripts", episodeId)?.segments;
  const items = useEntry("translations", episodeId)?.items;
  const time = useApp((state) => (state.current?.id === episodeId ? state.time : null));
  if (!segments || time === null) return null;

  const line = activeLine(segments, time);
  const segment = segments[line];
  if (!segment || time > segment.end + lingerSeconds) return null;

  const share = shareOfLine(segment, time);
  const translation = items?.[line];
  return (
    <div className="subtitle-overlay">
      <Caption
        className="sub-box"
        wording={{
          original: chunkAt(segment.text, share),
          translation: translation && chunkAt(translation, share, "cjk"),
        }}
      />
    </div>
  );
}
