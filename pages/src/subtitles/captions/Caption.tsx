import { useSetting } from "../../state/appStore";
import { shownIn, type Wording } from "../displayMode";
import "./Caption.css";

/** The one or two rows that the display mode shows of a line. */
export function Caption({
  className,
  wording,
}: {
  className: string;
  wording: Wording;
}) {
  const mode = useSetting("subtitleMode");
  const { translation, original } = shownIn(mode, wording);
  return (
    <div className={className}>
      {translation && (
        <p className="sub-zh line-clamp" lang="zh-Hans">
          {translation}
        </p>
      )}
      {original && <p className="sub-orig line-clamp">{original}</p>}
    </div>
  );
}
