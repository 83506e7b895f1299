import { useSetting } from "../../state/appStore";
import { shownIn, type Wording } from "../displayMode";
import { SubtitleText } from "../SubtitleText";
import "./Caption.css";

/** The one or two rows that the display mode shows of a line. */
export function Caption({ className, wording }: { className: string; wording: Wording }) {
  const mode = useSetting("subtitleMode");
  const { translation, original } = shownIn(mode, wording);
  return (
    <div className={className}>
      <SubtitleText className="sub-zh line-clamp" text={translation} lang="zh-Hans" />
      <SubtitleText className="sub-orig line-clamp" text={original} />
    </div>
  );
}
