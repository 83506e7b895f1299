import { Play } from "lucide-react";
import type { Episode } from "../bridge/records";
import { translate } from "../i18n/translate";
import { openAndPlay } from "../player/playback";
import { Thumbnail } from "../shows/Thumbnail";
import { TranslatedTitle } from "../shows/TranslatedTitle";
import { minutesLeft, showNameOf } from "../state/episodes";
import { joinFacts } from "../ui/format";
import "./ContinueCard.css";

export function ContinueCard({ episode }: { episode: Episode }) {
  const left = minutesLeft(episode);
  return (
    <button type="button" className="continue-card" onClick={() => openAndPlay(episode)}>
      <Thumbnail episode={episode} />
      <span className="continue-card-text">
        <small className="ellipsis">{joinFacts(translate("继续收听"), showNameOf(episode))}</small>
        <TranslatedTitle title={episode.title} />
        <span className="row">
          <span className="button small primary">
            <Play size={12} fill="currentColor" />
            {translate("继续播放")}
          </span>
          {left && <small className="muted">{translate("还剩 {left} 分钟", { left })}</small>}
        </span>
      </span>
    </button>
  );
}
